// The countdown to a random battle and the choice of its formation.
#include <set>

#include "app/Main.h"
#include "base/GAME.h"
#include "battle/DefEnemy.h"
#include "data/EnemyData.h"
#include "data/PointTable.h"
#include "player/PlayerLib.h"
#include "support/Dice.h"
#include "support/GameTest.h"

namespace {

constexpr int SEWER = 1;
constexpr int LOST_WOOD = 25;
constexpr int SEWER_TOWN = 130;
constexpr int MAP_COUNT = 158;

class Encounters : public GameTest {
protected:
    void SetUp() override { Boot(); }

    static int CheckAt(int countdown, int map, int point = -1) {
        // Get reads and lowers the shared countdown, so it is set anew before each check. A point
        // of -1 stands for no point on the world map.
        Sys().m_nEncount = countdown;
        return DefEnemy::Get(map, point);
    }
};

TEST_F(Encounters, TheCountdownStartsWithinAQuarterOfThePlacesRate) {
    const struct {
        // The draw is added to three quarters of the rate. For the sewer 240 to 400 is 320 less
        // and plus 80; for map 0 three quarters of 50 is 37.5, cut to 37. A place without battles
        // gets -1.
        int map, draw, countdown;
    } cases[] = {{0, 0, 37},          {0, 25, 62},           {SEWER, 0, 240},    {SEWER, 160, 400},
                 {LOST_WOOD, 0, 300}, {LOST_WOOD, 200, 500}, {SEWER_TOWN, 0, -1}};
    for (const auto& c : cases) {
        LoadDice({c.draw});
        DefEnemy::StartEncount(c.map, -1);
        EXPECT_EQ(Sys().m_nEncount, c.countdown) << c.map;
    }
}

TEST_F(Encounters, ABattleComesAtZeroAndRepeatsTakeTheNextVariant) {
    EXPECT_EQ(CheckAt(11, SEWER), -1);
    // One check takes 10 off, so 11 leaves 1 and only the next check can bring the battle.
    EXPECT_EQ(Sys().m_nEncount, 1);
    Sys().m_nEnemyArrange = 3;
    EXPECT_EQ(CheckAt(10, SEWER), 104);
    // Arrangement 3 moves on to variant 4, and the one after it wraps round to 0 within the same
    // group.
    EXPECT_EQ(CheckAt(10, SEWER), 100);
    EXPECT_EQ(DefEnemy::GetBG(), Def::IMG_BG_WATERWAY);

    EXPECT_GT(CheckAt(10, GAME::MAPNO_WORLDMAP, 1), 0);
    EXPECT_EQ(DefEnemy::GetBG(), Def::IMG_BG_FOREST);
}

TEST_F(Encounters, PeacefulPlacesCountNothing) {
    for (const auto& [map, point] : {std::pair{SEWER_TOWN, -1}, {0, 0}, {0, -1}}) {
        EXPECT_EQ(CheckAt(10, map, point), -1);
        EXPECT_EQ(Sys().m_nEncount, 10);
    }
    // -1 means switched off, even in a place that has battles.
    EXPECT_EQ(CheckAt(-1, SEWER), -1);
}

TEST_F(Encounters, StandingOnSomethingCountsLessAsABattleNears) {
    const struct {
        int before, draw, after;
    } cases[] = {{51, 0, 41}, {50, 79, 50}, {50, 80, 40}, {20, 99, 20}, {-1, 99, -1}};
    // At 51 a draw of 0 still takes 10 off; at 50 it needs 80 or more, and at 20 even 99 does
    // nothing.
    for (const auto& c : cases) {
        LoadDice({c.draw});
        Sys().m_nEncount = c.before;
        DefEnemy::OnChrEncountCount();
        EXPECT_EQ(Sys().m_nEncount, c.after) << c.before;
    }
}

TEST_F(Encounters, TheLureCharmNeverSwitchesThemOff) {
    PlayerLib::StartTekiyose();
    LoadDice({99});
    Sys().m_nEncount = 49;
    DefEnemy::OnChrEncountCount();
    // Taking 10 from a low countdown must stop at 0, since a negative value would read as switched
    // off.
    EXPECT_EQ(Sys().m_nEncount, 0);
    EXPECT_GT(DefEnemy::Get(SEWER, -1), 0);
}

TEST_F(Encounters, EveryFormationGroupIsMetSomewhereAndNoOther) {
    std::set<int> met;
    const auto meet = [&met](int map, int point) {
        // The group is drawn at random, so each place is tried a hundred times; a countdown of 1
        // lets every try reach zero.
        for (int i = 0; i < 100; ++i) {
            if (const int battleNo = CheckAt(1, map, point); battleNo != -1) met.insert(battleNo / GAME::BATTLENO_BASE);
        }
    };
    for (int map = 1; map < MAP_COUNT; ++map) meet(map, -1);
    for (int point = 0; point < PointTable::POINT_COUNT; ++point) meet(GAME::MAPNO_WORLDMAP, point);
    for (int group = 0; group < EnemyData::GROUP_COUNT; ++group) {
        // Works both ways: a group with variants must turn up, and one without any must not.
        EXPECT_EQ(met.contains(group), EnemyData::GetVariantCount(group) > 0) << group;
    }
}

}  // namespace
