/*
 * Drives journeys over the world map, from the search for a route to the arrival, along with the
 * camera and the map window that go with them. GoTo brings a point into view, taps it and
 * confirms, after which the scene moves her from point to point and returns to MODE_FIELD when the
 * journey ends. GFLAG_ROUTE is up during the journey and must be down after it, whether she
 * arrives, is stopped by a script or loses a battle. Tests that need more than the paths open at
 * the start call OpenEveryPath first.
 */
#include <set>

#include "battle/BattleLib.h"
#include "data/PointTable.h"
#include "field/CMapArrowManage.h"
#include "field/CMovePos.h"
#include "field/CRoute.h"
#include "field/FieldLib.h"
#include "screen/WinLib.h"
#include "support/FieldTest.h"

namespace {

class Travel : public FieldTest {
protected:
    void SetUp() override { Play(); }

    // Sets the flag of every connection slot of every point, so that only the shape of the map
    // limits a route.
    static void OpenEveryPath() {
        for (int point = 0; point < PointTable::POINT_COUNT; ++point) {
            for (int slot = 0; slot < PointTable::MAX_CONNECT; ++slot) {
                PlayerLib::SetFlag(PointTable::GetConnectFlag(point, slot));
            }
        }
    }
    // Lists the points of a route with both ends included, by asking for the next point until
    // CODE_END. The list is empty if no route can be made.
    static std::vector<int> Way(int start, int goal) {
        CRoute route;
        std::vector<int> points;
        if (!route.Create(start, goal)) return points;
        for (int point = start; point != CRoute::CODE_END; point = route.GetNext(point)) points.push_back(point);
        return points;
    }
    // Looks at a point, taps the middle of its picture and confirms.
    void GoTo(int point) {
        // The view has to be set first, because the tap below goes to a fixed place on the screen
        // and relies on the point being there.
        Sys().m_MovePos->Set(point);
        game->Tap(408, 218);
        ASSERT_EQ(TheScene().GetMode(), Scene::MODE_FIELD_CONFIRM);
        game->Wait(6);
        EXPECT_TRUE(game->Shows(PointTable::GetPlace(point)));
        game->Key(Main::KEYCODE_ENTER);
        game->Wait(1);
    }
};

TEST_F(Travel, RoutesUseOpenPathsAndBreakTiesByTheirOrder) {
    EXPECT_EQ(Way(0, 5), (std::vector{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(Way(0, 6).empty());
    // A path is opened for each direction by itself: 82 leads to 83 here while the way back is
    // still closed.
    EXPECT_EQ(Way(82, 83), (std::vector{82, 83}));
    EXPECT_TRUE(Way(83, 82).empty());
    OpenEveryPath();
    EXPECT_EQ(Way(6, 0), (std::vector{6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(Way(7, 1), (std::vector{7, 8, 9, 10, 12, 0, 1}));
}

TEST_F(Travel, AJourneyMarksItsArrowsAndSurvivesARestart) {
    GoTo(4);
    // The flag is read right after the confirmation, while she is still on her way.
    EXPECT_TRUE(GameLib::GetGameFlag(GAME::GFLAG_ROUTE));
    ASSERT_TRUE(WaitForMode(Scene::MODE_FIELD));
    EXPECT_EQ(PlayerLib::GetPos(), 4);
    EXPECT_FALSE(GameLib::GetGameFlag(GAME::GFLAG_ROUTE));

    const auto arrows = GameLib::GetArrow().Arrows();
    ASSERT_EQ(arrows.size(), 237U);
    // The arrow from 0 to 1 lies on the way just taken and carries the route image, while the one
    // from 0 to 12 lies off it and does not.
    EXPECT_EQ(arrows[0].GetImage(), Def::IMG_MAP_ARROW_ROUTE);  // 0 to 1, up and to the right
    EXPECT_EQ(arrows[0].GetDrawAngle(), 2);
    EXPECT_EQ(arrows[1].GetImage(), Def::IMG_MAP_ARROW_FLAG);  // 0 to 12

    // Both the position and the view centred on it have to come back after the restart.
    Continue();
    EXPECT_EQ(PlayerLib::GetPos(), 4);
    EXPECT_EQ(Sys().m_fScrollY, FieldLib::GetScrollCenterY(PointTable::GetYPos(4)));
}

TEST_F(Travel, ATapStopsAJourneyAtTheNextPoint) {
    GoTo(4);
    ASSERT_TRUE(WaitUntil([] { return PlayerLib::GetPos() == 1; }));
    // These frames let her leave point 1, so the tap falls between two points and she has to
    // finish the stretch to 2.
    game->Wait(4);
    game->Tap(100, 100);
    ASSERT_TRUE(WaitForMode(Scene::MODE_FIELD));
    EXPECT_EQ(PlayerLib::GetPos(), 2);
}

TEST_F(Travel, AScriptOnTheWayEndsTheJourneyUnlessItKeepsControl) {
    // The label of a point's script is its number times LABEL_POSNO. The wait makes this script
    // take time, which is what ends the journey at point 2.
    SetScript(2 * GAME::LABEL_POSNO, Cmd::WAIT, 5, Cmd::END);
    GoTo(4);
    ASSERT_TRUE(WaitForMode(Scene::MODE_FIELD));
    EXPECT_EQ(PlayerLib::GetPos(), 2);
    EXPECT_FALSE(GameLib::GetGameFlag(GAME::GFLAG_ROUTE));

    // She now starts from point 2 and meets this script at 3. CTRLKEEP lets the journey go on to
    // 4, and MARK proves that the script ran to its end.
    SetScript(3 * GAME::LABEL_POSNO, Cmd::CTRLKEEP, Cmd::WAIT, 5, Cmd::SET, MARK, Cmd::END);
    GoTo(4);
    ASSERT_TRUE(WaitForMode(Scene::MODE_FIELD));
    EXPECT_EQ(PlayerLib::GetPos(), 4);
    EXPECT_TRUE(PlayerLib::GetFlag(MARK));
}

TEST_F(Travel, ALostBattleEndsTheJourney) {
    TheScene().m_Event.SetOverlay({});
    PlayerLib::ResetFlag(EventFlag::NOENCOUNT);
    // With one hit point left and the countdown at 1, the first stretch brings a battle that she
    // loses at the first blow.
    PlayerLib::GetMons(0).SetHP(1);
    Sys().m_nEncount = 1;
    GoTo(4);
    ASSERT_TRUE(WaitUntil(BattleLib::IsBattle));
    EXPECT_EQ(PlayerLib::GetPos(), 1);
    // The loop gives up after 200 taps, or 2000 frames, so a battle that never ends fails the
    // check below instead of hanging the test.
    for (int step = 0; step < 200 && TheScene().GetMode() != Scene::MODE_FIELD; ++step) {
        game->Tap(400, 400);  // beside both grids, so she never strikes back
        game->Wait(10);
    }
    EXPECT_EQ(TheScene().GetMode(), Scene::MODE_FIELD);
    EXPECT_EQ(PlayerLib::GetPos(), 0);
    EXPECT_FALSE(GameLib::GetGameFlag(GAME::GFLAG_ROUTE) || TheScene().m_Event.IsExecute());
}

TEST_F(Travel, APlaceBeyondAClosedPathIsRefused) {
    // Point 6 can be tapped and confirmed like any other. The refusal comes only when the route is
    // made, and she stays at point 0.
    GoTo(6);
    game->Wait(6);
    EXPECT_TRUE(game->Shows(u"ルートの作成に失敗しました。"));
    game->Key(Main::KEYCODE_ESC);
    ASSERT_TRUE(WaitForMode(Scene::MODE_FIELD));
    EXPECT_EQ(PlayerLib::GetPos(), 0);
}

TEST_F(Travel, APointOnTheSeamAnswersOnBothSides) {
    OpenEveryPath();
    // She is put on point 102 directly, so the journey to 100 starts next to the seam.
    PlayerLib::SetMap(GAME::MAPNO_WORLDMAP, 102);
    GoTo(100);
    ASSERT_TRUE(WaitForMode(Scene::MODE_FIELD));
    EXPECT_EQ(PlayerLib::GetPos(), 100);
}

TEST_F(Travel, TheArrowKeysCanTakeEveryPathOfAJunctionAndCrossTheSeams) {
    OpenEveryPath();
    UnlockKeys();
    for (const int point : {0, 11, 35, 82, 100, 107, 203}) {
        std::set<int> wanted = {point};
        for (const auto& way : PointTable::CreateConnectTable(point)) wanted.insert(way.point);
        // The point itself belongs to both sets, since a key without a path leaves her where she
        // is. Two keys may lead to the same neighbour, but none may be missed.
        std::set<int> reached = {point};
        for (const int key : {Main::KEYCODE_UP, Main::KEYCODE_RIGHT, Main::KEYCODE_DOWN, Main::KEYCODE_LEFT}) {
            // Each key starts from the same point again, whatever the one before it did.
            PlayerLib::SetMap(GAME::MAPNO_WORLDMAP, point);
            game->Key(key);
            ASSERT_TRUE(WaitForMode(Scene::MODE_FIELD, 24)) << "the camera went the long way from " << point;
            reached.insert(PlayerLib::GetPos());
        }
        EXPECT_EQ(reached, wanted) << point;
    }
}

TEST_F(Travel, TheCameraEasesInAndLetsGoOfAPoint) {
    CMovePos& camera = *Sys().m_MovePos;
    const double goal = Sys().m_fScrollX;
    // The first step does not grow in proportion to the distance: from 1000 pixels away the camera
    // moves 133 and has 867 left, from 100 away it moves 40 and has 60 left.
    for (const auto& [distance, step] : {std::pair{1000, 133}, {100, 40}}) {
        Sys().m_fScrollX = goal + distance;
        // Start comes after the view has been pushed away, so each round begins a new motion back
        // to point 0.
        camera.Start(0);
        camera.Frame();
        EXPECT_DOUBLE_EQ(Sys().m_fScrollX, goal + distance - step);
    }
    // The motion may end up to 2 pixels short of its goal, but it has to end, or the camera would
    // hold on to the view.
    game->Wait(24);
    EXPECT_FALSE(camera.IsMove());
    EXPECT_NEAR(Sys().m_fScrollX, goal, 2);
}

TEST_F(Travel, TheMapWindowMovesTheViewOnlyOutdoors) {
    const auto dragOnMap = [this] {
        TheScene().StartMode(Scene::MODE_KEY_ERROR);  // any mode in which the field takes no input
        WinLib::OpenWorld();
        game->Wait(6);
        game->Move(218, 122);  // picture pixel (200, 100)
        game->Press();
        game->Release();
    };
    dragOnMap();
    EXPECT_EQ(Sys().m_fScrollX, 2788);
    EXPECT_EQ(Sys().m_fScrollY, 1376);

    // The window is closed before the floor is entered, so that the second round opens it anew
    // indoors.
    WinLib::CloseWorld();
    EnterFloor({"@"});
    dragOnMap();
    EXPECT_EQ(Sys().m_fScrollX, 0);
}

}  // namespace
