/*
 * Plays walking on a floor from the player's side: taps, arrow keys and the pad go in, and her
 * cell, the scene mode and the script flags are read back. A tap plans a route, and each step may
 * run an encounter check, start an event or hurt her, so most tests lay out a small floor, place a
 * few objects and wait until she stands or the mode changes. Events come before menus and deaths
 * that fall in the same frame. The frame counts are exact where timing is what is tested.
 */
#include "app/DefLib.h"
#include "battle/BattleLib.h"
#include "data/Algo.h"
#include "display/CChrWork.h"
#include "platform/Bitmap.h"
#include "screen/CWin_MainMenu.h"
#include "screen/WinLib.h"
#include "support/FieldTest.h"

namespace {

class Walk : public FieldTest {
protected:
    void SetUp() override { Play(); }
    // Far enough from a battle that the countdown tells how many checks have run.
    static void CountChecks() {
        PlayerLib::ResetFlag(EventFlag::NOENCOUNT);
        Sys().m_nEncount = 1000;
    }
    // Each check takes 10 off the countdown, so a count of 960 means that four checks have run.
    static int Checks() { return (1000 - Sys().m_nEncount) / 10; }
};

TEST_F(Walk, ATapLeadsRoundWallsWithACheckForEveryStep) {
    EnterFloor({"@#.", "..."});
    CountChecks();
    // A tap on a wall must not start a walk.
    TapCell({1, 0});
    EXPECT_EQ(Sys().m_nWalkMode, GAME::WALKMODE_NONE);
    TapCell({2, 0});
    EXPECT_TRUE(Sys().m_pBFieldFlag->IsUse());
    ASSERT_TRUE(WaitUntilStanding());
    EXPECT_EQ(HeroineCell(), Cell(2, 0));
    // She takes no diagonal steps, so the way round the wall is down, right, right and up, with a
    // check for each of the four.
    EXPECT_EQ(Checks(), 4);
    EXPECT_FALSE(Sys().m_pBFieldFlag->IsUse());
}

TEST_F(Walk, NoCheckRunsOnSafeFloor) {
    EnterFloor({"@__."});
    CountChecks();
    TapCell({3, 0});
    ASSERT_TRUE(WaitUntilStanding());
    // Of the three steps only the last one ends on ordinary floor, and only that one is checked.
    EXPECT_EQ(Checks(), 1);
}

TEST_F(Walk, AnEncounterIsStillThereAfterARestart) {
    PlayerLib::SetMap(MAP, FieldChrTable::GetData(MAP)[0].x, FieldChrTable::GetData(MAP)[0].y);
    PlayerLib::ResetFlag(EventFlag::NOENCOUNT);
    // A countdown of 1 is used up by the next check, so the battle comes at once.
    Sys().m_nEncount = 1;
    const auto battleIsOn = [] { return Sys().m_nBtlAlgo == GAME::BTLALGO_START; };
    const Cell stood = HeroineCell();
    TapCell(stood);
    ASSERT_TRUE(WaitUntil(battleIsOn));

    // The restart must find her on the same cell with the battle still to come, so that restarting
    // is no way out of it.
    Continue();
    EXPECT_EQ(HeroineCell(), stood);
    EXPECT_TRUE(WaitUntil(battleIsOn));
}

TEST_F(Walk, ARouteGoesOnAfterABattle) {
    EnterFloor({"@....."});
    CountChecks();
    // Replaces the 1000 that CountChecks has just set, so the first step already brings the
    // battle.
    Sys().m_nEncount = 1;
    TapCell({5, 0});
    ASSERT_TRUE(WaitUntil(BattleLib::IsBattle));
    EXPECT_EQ(HeroineCell(), Cell(1, 0));
    // Set once the battle is on, so it does not prevent this one but keeps a second one from
    // stopping the rest of the walk.
    PlayerLib::SetFlag(EventFlag::NOENCOUNT);
    game->Key(Main::KEYCODE_ENTER);
    // The key is held until she has got away and let go before the walk is watched.
    game->KeyDown(Main::KEYCODE_SPACE);
    ASSERT_TRUE(WaitUntil(BattleLib::IsRunaway));
    game->KeyUp(Main::KEYCODE_SPACE);
    ASSERT_TRUE(WaitUntilStanding());
    EXPECT_EQ(HeroineCell(), Cell(5, 0));
}

TEST_F(Walk, CtrlTurnsTheArrowKeysToScrolling) {
    // The floor is 21 cells long, which leaves the view room to scroll to the right.
    EnterFloor({"@...................."});
    UnlockKeys();
    game->KeyDown(Main::KEYCODE_CTRL);
    HoldKey(Main::KEYCODE_RIGHT, 5);
    EXPECT_EQ(Sys().m_fScrollX, 5 * GAME::FIELD_SCROLL_SPEED);
    EXPECT_EQ(HeroineCell(), Cell(0, 0));
}

TEST_F(Walk, ASecondTapOnlyStopsHer) {
    EnterFloor({"@.......", "........"});
    TapCell({7, 0});
    game->Wait(5);
    TapCell({0, 1});
    ASSERT_TRUE(WaitUntilStanding());
    // Ten more frames would show a walk towards the second tap. She has to stay in row 0, short of
    // column 4, and on a whole square.
    game->Wait(10);
    EXPECT_EQ(HeroineCell().second, 0);
    EXPECT_LT(HeroineCell().first, 4);
    EXPECT_EQ(Sys().m_pBFieldPlayer->m_nFieldXDot, 0);
}

TEST_F(Walk, TappingAPersonWalksUpSavesAndTalks) {
    EnterFloor({"@..."}, {At(Kind::SYO_D, {3, 0}, EVENT)});
    SetScript(LABEL, Cmd::WAIT, 5, Cmd::SET, MARK, Cmd::END);
    TapCell({3, 0});
    ASSERT_TRUE(WaitForMode(Scene::MODE_FIELD_EVENT));
    EXPECT_EQ(HeroineCell(), Cell(2, 0));
    // The saved position counts squares, two to a cell, so cell 2 is saved as 4.
    EXPECT_EQ(PlayerLib::GetPrm(GAME::SAVEPRM_FXPOS), 4);
    EXPECT_EQ(TheScene().m_Event.GetEventChr(), &RowWork(0));
    EXPECT_TRUE(RowWork(0).IsVisit());
    ASSERT_TRUE(WaitForMode(Scene::MODE_FIELD));
    EXPECT_TRUE(PlayerLib::GetFlag(MARK));
}

TEST_F(Walk, AGroundEventStopsHerOnlyIfItTakesTime) {
    const Rows rows = {At(Kind::EVENT, {1, 0}, EVENT)};
    EnterFloor({"@..."}, rows);
    // This script has no wait and is over at once, so she walks across cell 1 and reaches cell 3.
    SetScript(LABEL, Cmd::SET, MARK, Cmd::END);
    TapCell({3, 0});
    ASSERT_TRUE(WaitUntilStanding());
    EXPECT_TRUE(PlayerLib::GetFlag(MARK));
    EXPECT_EQ(HeroineCell(), Cell(3, 0));

    SetScript(LABEL, Cmd::WAIT, 5, Cmd::END);
    TapCell({0, 0});
    ASSERT_TRUE(WaitForMode(Scene::MODE_FIELD_EVENT));
    // The script needs only 5 frames, so the other 25 show that the rest of the route has been
    // dropped.
    game->Wait(30);
    EXPECT_EQ(HeroineCell(), Cell(1, 0));
}

TEST_F(Walk, LavaHurtsAndFlashesForTwoFrames) {
    EnterFloor({"@^."});
    const int before = HP();
    // The way to cell 2 leads across the lava on cell 1, so she is hurt in passing and must still
    // arrive.
    TapCell({2, 0});
    int redFrames = 0;
    for (int frame = 0; frame < 12; ++frame) {
        game->Wait(1);
        // The comparison adds 1 for each frame in which this one pixel of the screen is red.
        redFrames += GameLib::GetWallScreen().Pixel(200, 200) == Def::COLOR_RED;
    }
    EXPECT_EQ(redFrames, 2);
    EXPECT_LT(HP(), before);
    EXPECT_EQ(HeroineCell(), Cell(2, 0));
}

TEST_F(Walk, ArrowKeysWorkOnceThePlayerHasDraggedAndTapped) {
    EnterFloor({"@..#"});
    // Before she has learned the game by dragging and tapping, an arrow key only opens the help
    // window.
    game->Key(Main::KEYCODE_RIGHT);
    ASSERT_EQ(TheScene().GetMode(), Scene::MODE_KEY_ERROR);
    WinLib::CloseHelp();
    ASSERT_TRUE(WaitForMode(Scene::MODE_FIELD));
    game->Wait(5);

    game->Move(400, 300);
    game->Press();
    // The drag covers 80 pixels in two moves, so that it counts as a drag and not as a click.
    game->Move(360, 300);
    game->Move(320, 300);
    game->Release();
    // Gives the glide after the drag time to end, so the view is at rest when the cell is tapped.
    game->Wait(30);
    TapCell({1, 0});
    ASSERT_TRUE(WaitUntilStanding());
    // The wall on cell 3 stops her on cell 2, however long the key is held.
    HoldKey(Main::KEYCODE_RIGHT, 20);
    EXPECT_EQ(TheScene().GetMode(), Scene::MODE_FIELD);
    EXPECT_EQ(HeroineCell(), Cell(2, 0));
}

TEST_F(Walk, ThePadWalksWhileItIsHeld) {
    Play(Def::EXECMODE_ANDROID);
    GameLib::SetControl(2);
    // The menu has to be brought up to date after the control setting changes and before the
    // button's position is read.
    WinLib::UpdateMainMenu();
    EnterFloor({"@........."});
    const CChrWork& right = *Sys().m_winMenu->GetButton(CWin_MainMenu::BTN_RIGHT);
    game->Move(right.GetXPos() + 20, right.GetYPos() + 20);
    game->Press();
    game->Wait(10);
    game->Release();
    // Lets her finish the step she is in, and would show it if she kept walking after the release.
    game->Wait(20);
    EXPECT_EQ(HeroineCell(), Cell(3, 0));
}

TEST_F(Walk, AMenuKeyDoesNotOverrideTheEventOfTheSameFrame) {
    EnterFloor({"@."}, {At(Kind::SYO_D, {1, 0}, EVENT)});
    UnlockKeys();
    SetScript(LABEL, Cmd::WAIT, 5, Cmd::END);
    // This key goes straight to the host's input without running a frame, so both keys are heard
    // in the frame that the next line runs.
    game->Host().input.KeyDown(Main::KEYCODE_2, 0);
    game->KeyDown(Main::KEYCODE_RIGHT);
    EXPECT_EQ(TheScene().GetMode(), Scene::MODE_FIELD_EVENT);
}

TEST_F(Walk, ADeathWaitsForTheEventOfTheSameFrame) {
    EnterFloor({"@."}, {At(Kind::SYO_D, {1, 0}, EVENT)});
    UnlockKeys();
    SetScript(LABEL, Cmd::WAIT, 5, Cmd::SET, MARK, Cmd::END);
    // The death is already due when the key starts the event. MARK shows that the script was still
    // allowed to finish first.
    GameLib::SetFieldDead(true);
    game->Key(Main::KEYCODE_RIGHT);
    ASSERT_TRUE(WaitForMode(Scene::MODE_FIELD_DEAD));
    EXPECT_TRUE(PlayerLib::GetFlag(MARK));
}

TEST_F(Walk, AFatalStopLeavesTheErrorSceneAlone) {
    EnterFloor({"@."}, {At(Kind::SYO_D, {1, 0}, EVENT)});
    // No script stands at the label after this one, so the jump is fatal. The field must then
    // leave the error scene in charge and not open its menu again.
    SetScript(LABEL, Cmd::JUMP, LABEL + 1);
    TapCell({1, 0});
    game->Wait(10);
    EXPECT_EQ(DefLib::GetScenaID(), Def::SCENA_ERROR);
    EXPECT_TRUE(Sys().m_winMenu->IsClose());
}

TEST_F(Walk, ARockSendsHerBackHealed) {
    EnterFloor({"@...."}, {At(Kind::ROC_L, {4, 0})});
    PlayerLib::GetMons(0).SetHP(1);
    RowWork(0).SetAlgo(Algo::RollingRock);
    ASSERT_TRUE(WaitForMode(Scene::MODE_FIELD_DEAD));
    // She is still on the floor after 71 frames and back on the world map, fully healed, after the
    // 72nd.
    game->Wait(71);
    EXPECT_EQ(PlayerLib::GetMap(), MAP);
    game->Wait(1);
    EXPECT_TRUE(PlayerLib::IsWorldMap());
    EXPECT_EQ(TheScene().GetMode(), Scene::MODE_FIELD);
    EXPECT_EQ(HP(), PlayerLib::GetMons(0).GetMaxHP());
}

TEST_F(Walk, TrapsStrikeOnTheirBeat) {
    struct Case {
        int kind;
        Cell cell;
        std::vector<int> hits;  // the frames in which she is hurt, of the first 70
    };
    // Most traps strike at a steady pace: HTOG1 hits in frames 13, 33 and 53, which is every 20.
    // The second TOGE stands on the cell beside her and must never hit.
    const Case cases[] = {
        {Kind::TOGE, {1, 1}, {20, 53}}, {Kind::TOG2, {1, 1}, {36, 69}},  {Kind::HTOG1, {1, 1}, {13, 33, 53}},
        {Kind::TOGE, {2, 1}, {}},       {Kind::STM_1, {1, 1}, {38, 70}}, {Kind::STM_2, {1, 1}, {22, 54}},
        {Kind::THBALL, {0, 1}, {17}},   {Kind::THBALR, {0, 1}, {49}},
    };
    for (const Case& c : cases) {
        EnterFloor({"...", ".@.", "..."}, {At(c.kind, c.cell)});
        game->Wait(1);  // a new work rests for a frame
        std::vector<int> hits;
        for (int frame = 1; frame <= 70; ++frame) {
            // Healing before every frame ties each loss to a single frame and keeps her alive for
            // the whole run.
            PlayerLib::GetMons(0).HealAll();
            game->Wait(1);
            if (HP() < PlayerLib::GetMons(0).GetMaxHP()) hits.push_back(frame);
        }
        EXPECT_EQ(hits, c.hits) << "kind " << c.kind;
    }
}

}  // namespace
