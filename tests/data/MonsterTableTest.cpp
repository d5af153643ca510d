// The monsters' stat rows and the formations they stand in.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "base/GAME.h"
#include "data/Ability.h"
#include "data/CBChrPrm.h"
#include "data/CBtlPrm.h"
#include "data/EnemyData.h"
#include "data/ItemTable.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Turns a formation into plain pairs that can be compared and kept in a set. The order is kept, so
// it counts in a comparison.
Pairs Formation(int battleNo) {
    Pairs pairs;
    for (const auto& [kind, cell] : EnemyData::GetFormation(battleNo)) pairs.emplace_back(kind, cell);
    return pairs;
}

// Without the limit ability it would wait for ever; without a limit script it would wait for nothing.
TEST(MonsterTable, ExactlyThoseWhoWaitForALimitHaveOne) {
    // Monster rows begin at Stat::Puyo; the rows before it are left out of this test.
    for (int stat = Stat::Puyo; stat < Stat::COUNT; ++stat) {
        const CBtlPrm::Row& row = CBtlPrm::DATA_TABLE[stat];
        const bool waits = row.algo != GAME::ENALGO_NORMAL && row.algo != GAME::ENALGO_WAIT;
        // Counting instead of searching means that a waiting monster with LIMIT listed twice fails
        // too.
        EXPECT_EQ(std::ranges::count(row.abilities, Ability::LIMIT), waits ? 1 : 0) << stat;
        // The rule runs one way: a monster that does not wait may still have this script.
        EXPECT_TRUE(!waits || CBChrPrm::DATA_TABLE[CBChrPrm::BtlPrmToBChrPrm(stat)].speed != 0) << stat;
    }
}

TEST(MonsterTable, EveryMonsterThatCanFallPaysAndDropsTwoThings) {
    for (int stat = Stat::Puyo; stat < Stat::COUNT; ++stat) {
        if (stat == Stat::PunchingMachine) continue;
        const CBtlPrm::Row& row = CBtlPrm::DATA_TABLE[stat];
        // One zero among the five pulls the minimum down to zero, so this single check covers them
        // all.
        EXPECT_GT(std::min({row.hp, row.agi, row.exp, row.ap, row.gold}), 0) << stat;
        EXPECT_LE(row.level, GAME::PRM_MAX_LV) << stat;
        EXPECT_NE(row.item1, row.item2) << stat;
        for (int item : {row.item1, row.item2}) EXPECT_TRUE(item != 0 && !ItemTable::GetName(item).empty()) << stat;
    }
}

TEST(MonsterTable, EveryMonsterHasADescriptionThatFitsItsPage) {
    for (int stat = 0; stat < Stat::COUNT; ++stat) {
        // The first line is empty for exactly the rows before the monsters. Later lines may be
        // empty anywhere, but none may exceed 16 characters.
        EXPECT_EQ(CBtlPrm::GetZukanHelp(stat, 0).empty(), stat < Stat::Puyo) << stat;
        for (int line = 0; line < 3; ++line) EXPECT_LE(CBtlPrm::GetZukanHelp(stat, line).size(), 16u) << stat;
    }
}

TEST(FormationTable, VariantsAreDifferentArrangementsOfMonsters) {
    for (int group = 0; group < EnemyData::GROUP_COUNT; ++group) {
        std::set<Pairs> seen;
        for (int variant = 0; variant < EnemyData::GetVariantCount(group); ++variant) {
            // A battle number is the group times BATTLENO_BASE plus the variant, the same number
            // the lookup takes apart again.
            const Pairs pairs = Formation(group * GAME::BATTLENO_BASE + variant);
            EXPECT_FALSE(pairs.empty()) << group;
            // The insertion fails when an earlier variant of the group has the same monsters in
            // the same cells. Moving one monster is enough to make a new arrangement.
            EXPECT_TRUE(seen.insert(pairs).second) << group;
            for (const auto& [kind, cell] : pairs) EXPECT_GE(CBChrPrm::BChrPrmToBtlPrm(kind), Stat::Puyo) << group;
        }
    }
}

// Kind comes before cell: MoruboKing in cell 14 is listed ahead of Morubo in cell 12. Within
// Morubo the cells then rise from 12 to 15 to 18.
TEST(FormationTable, SketchesReadByKindThenByCell) {
    const Pairs expected = {
        {Kind::MetalPuyo, 13}, {Kind::MoruboKing, 14}, {Kind::Morubo, 12}, {Kind::Morubo, 15}, {Kind::Morubo, 18}};
    EXPECT_EQ(Formation(9701), expected);
}

// A save can hold any number as its pending battle.
TEST(FormationTable, NumbersWithoutAFormationGiveNoEnemies) {
    // Negative, zero and oversized numbers must all give an empty list, so a caller can look up a
    // number without checking it first.
    for (int battleNo : {-101, -1, 0, 105, 199, 18400, 18900, 9999999}) EXPECT_EQ(Formation(battleNo), Pairs());
}

}  // namespace
