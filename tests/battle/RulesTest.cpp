/*
 * Checks the arithmetic of BattleLib against numbers worked out by hand: damage, durations, the
 * grids, the combo, the drops and the figures on the screen. Most tests place a few dummies, load
 * the dice and compare what one call returns. Loaded dice are used up in order, so the number of
 * dice a rule draws is as much a part of it as its result. The combo and the rewards belong to a
 * running battle, so Fight comes before the first hit or fall, and their counts then build up from
 * one step of the test to the next.
 */
#include "battle/CBtlCurAnim.h"
#include "battle/CCombo.h"
#include "data/AbiTable.h"
#include "data/Ability.h"
#include "data/Item.h"
#include "support/BattleTest.h"
#include "support/Dice.h"

namespace {

using Rules = BattleTest;

TEST_F(Rules, DamageMatchesTheWorkedNumbers) {
    struct Case {
        int strength, defence, power, ratio;
        bool critical;
        int die, damage, draws;
    };
    const int flat = GAME::POW_ABS;
    CBChrWork& attacker = Dummy(4);
    // The first two rows show the spread from the lowest die to the highest, 15 to 20. A ratio of
    // 0 gives nothing and draws no die at all.
    for (const Case& c : {
             Case{10, 5, 100, 100, false, 0, 15, 1},
             {10, 5, 100, 100, false, 29, 20, 1},
             {10, 5, 100, 100, true, 0, 17, 1},
             {30, 20, 100, 150, false, 15, 98, 1},
             {30, 20, 40, 150, false, 15, 32, 1},
             {10, 5, 100, 50, false, 0, 7, 1},
             {10, 5, 100, 0, false, 0, 0, 0},
             {999, 10, flat + 50, 100, false, 0, 9, 4},
             {60000, 1, 400, 700, false, 0, 9999, 1},  // far beyond 32 bits before the cap
             // Stopped by armour: one point with a chance of strength * ratio / defence, unless critical.
             {10, 100, 100, 100, false, 9, 1, 2},
             {10, 100, 100, 100, false, 10, 0, 2},
             {1, 100, 100, 100, true, 0, 0, 1},
             {1, 500, flat + 50, 100, false, 9, 1, 5},
         }) {
        SCOPED_TRACE(testing::Message() << c.strength << " against " << c.defence << ", die " << c.die);
        attacker.m_Prm.m_aPrm[CBtlParam::P_STR] = c.strength;
        // The attacker is shared by the cases, so the critical mark has to be written each time,
        // or it would carry over from the row before.
        attacker.m_bCritical = c.critical;
        LoadDice({c.die});
        EXPECT_EQ(BattleLib::CalcDamage(attacker, c.defence, c.power, c.ratio), c.damage);
        // One die more or fewer would shift the outcome of whatever is rolled next, even if the
        // damage were right.
        EXPECT_EQ(DiceDrawn(), c.draws);
    }

    // Against a defence of 999 this attack would be stopped by armour. The ability makes sure of
    // one point, even with a high die.
    const CBChrWork& slayer = Dummy(5, {Ability::METAL_SLAYER});
    LoadDice({29});
    EXPECT_EQ(BattleLib::CalcDamage(slayer, 999, 100, 100), 1);
}

TEST_F(Rules, ConditionsLastThreeToFiveQuartersOfTheirTime) {
    // Ten seconds are 240 frames. The shortest time is three quarters of that, 180, and the die
    // adds 0 to 119, so the longest is 299 and the full 300 is never reached.
    LoadDice({0, 119});
    EXPECT_EQ(BattleLib::CalcConditionFrame(10), 180);
    EXPECT_EQ(BattleLib::CalcConditionFrame(10), 299);
}

TEST_F(Rules, EachFurtherHolderOfAnAbilityCountsLess) {
    const int power = AbiTable::GetPower(Ability::RUNAWAY_UP);
    Dummy(0, {Ability::RUNAWAY_UP});
    Dummy(1);
    // This dead holder tells the two calls below apart.
    Dummy(2, {Ability::RUNAWAY_UP}).SetDead();
    Dummy(3, {Ability::RUNAWAY_UP});
    // Without a factor the two living holders count in full, and the dead one is left out.
    EXPECT_EQ(BattleLib::GetBattleAbiPower(AbiTable::K_RUN), 2 * power);
    // The last argument lets the dead count too. With a factor of 0.5 the three holders add 1 +
    // 1/2 + 1/4 = 7/4 of the power.
    EXPECT_EQ(BattleLib::GetBattleAbiPower(AbiTable::K_RUN, 0.5, true), power * 7 / 4);
}

TEST_F(Rules, PositionsAndTapsAgreeWithTheGrids) {
    // Cells are 120 pixels apart. Cell 8 is two columns and two rows from cell 0: 484 + 240 = 724
    // and 106 + 240 = 346.
    for (const auto [pos, x, y] :
         {std::array{0, 484, 106}, {8, 724, 346}, {15, 316, 226}, {21, 196, 106}, {32, 400, 346}}) {
        EXPECT_EQ(std::pair(BattleLib::GetBattleXPos(pos), BattleLib::GetBattleYPos(pos)), std::pair(x, y));
    }
    // A cell takes in 60 pixels to each side of its position, 90 above and 30 below, without the
    // far edge: 783, 375 is the last point of cell 8, and 376 is just outside the enemy's grid. On
    // the enemy's side the answer is a row, 10 to 12, so 300, 200 gives 11. Between the grids it
    // is -1.
    for (const auto [x, y, pos] :
         {std::array{424, 16, 0}, {783, 375, 8}, {300, 200, 11}, {400, 200, -1}, {376, 16, -1}, {20, 20, 10}}) {
        EXPECT_EQ(BattleLib::GetBattlePosNo(x, y), pos) << x << "," << y;
    }
    BattleLib::StartMode(GAME::BTLALGO_ARRANGE);
    // The same point was row 10 in battle. The arrangement screen has its own cells there, so the
    // mode has to be set before asking.
    EXPECT_EQ(BattleLib::GetBattlePosNo(20, 20), GAME::BTLPOS_ARRANGE);
}

// Every cursor number, 0 to 9, has its own flash of twelve frames; a second tap starts it again.
TEST_F(Rules, ACellsFlashRunsTwelveFramesFromItsLastTap) {
    for (int cell = 0; cell <= GAME::MAX_BTLCUR_PLAYER; ++cell) {
        BattleLib::StartPlayerCurAnim(cell);
        for (int step = 0; step < 5; ++step) BattleLib::FramePlayerCurAnim();
        // The flash is under way here, so the 0 expected after the second start shows a real
        // restart.
        EXPECT_EQ(BattleLib::GetPlayerCurAnim(cell), 5) << cell;
        BattleLib::StartPlayerCurAnim(cell);
        for (int frame = 0; frame < 12; ++frame) {
            EXPECT_EQ(BattleLib::GetPlayerCurAnim(cell), frame) << cell;
            BattleLib::FramePlayerCurAnim();
        }
        EXPECT_EQ(BattleLib::GetPlayerCurAnim(cell), CBtlCurAnim::ANIM_NONE) << cell;
    }
}

TEST_F(Rules, TheFrontOfARowIsTheLivingFighterNearestTheFoe) {
    const CBChrWork& back = Dummy(10);
    CBChrWork& front = Dummy(12);
    Dummy(2);
    const CBChrWork& member = Dummy(1);
    // The party's front is its lowest column and the enemy's is its highest, so cell 1 comes
    // before 2, and 12 before 10.
    EXPECT_EQ(BattleLib::GetFrontLine(0), &member);
    EXPECT_EQ(BattleLib::GetFrontLine(10), &front);
    EXPECT_EQ(BattleLib::GetFrontLine(11), nullptr);
    // From the back column the target is the cell of the row's front fighter, as in 2 to 1 and 10
    // to 12, or the front cell if the row is empty, as in 5 to 3. Cells in other columns and the
    // reserve give -1.
    for (const auto& [from, to] : {std::pair{2, 1}, {5, 3}, {10, 12}, {4, -1}, {12, -1}, {20, -1}}) {
        EXPECT_EQ(BattleLib::GetWindPos(from), to) << from;
    }
    front.SetDead();
    EXPECT_EQ(BattleLib::GetFrontLine(10), &back);
}

TEST_F(Rules, ACombosWindowIsThirtyStepsAndAnAttackOnAllCountsOnce) {
    CBChrWork& member = Dummy(4);
    CBChrWork& enemy = Dummy(14);
    Fight();
    const auto hitAfter = [&](int steps) {
        for (int i = 0; i < steps; ++i) BattleLib::Frame_Combo();
        enemy.SetCombo();
        return BattleLib::GetComboRatio(enemy);
    };
    EXPECT_EQ(hitAfter(0), 110);
    // After 30 steps the combo has run out and this hit is a first one again. After 29 it still
    // counts as the second.
    EXPECT_EQ(hitAfter(30), 110);
    EXPECT_EQ(hitAfter(29), 120);

    BattleLib::StartAttackAll();
    // Three hits fall inside one attack on all, and together they add a single count. It goes to
    // the enemy, who was struck first, while the member stays at the plain 100.
    for (CBChrWork* struck : {&enemy, &enemy, &member}) struck->SetCombo();
    BattleLib::EndAttackAll();
    EXPECT_EQ(BattleLib::GetComboRatio(enemy), 130);
    EXPECT_EQ(BattleLib::GetComboRatio(member), 100);

    for (int hit = 4; hit < 25; ++hit) enemy.SetCombo();
    // The count stood at 3, the loop brings it to 24 and this hit makes it 25. That would be 100 +
    // 250, but the ratio stops at 300.
    EXPECT_EQ(hitAfter(1), 300);
    for (int hit = 0; hit < 30; ++hit) member.SetCombo();
    // The 30 hits on the party's member do not count here: the record keeps only what the party
    // landed on the enemy.
    EXPECT_EQ(Sys().m_nMaxCombo, 25);
    // Of each side the last two counts stay on the screen: two digits and the word each.
    EXPECT_EQ(std::ranges::count_if(
                  Sys().m_Char->Works(),
                  [](const CChrWork& sprite) { return sprite.IsUse() && sprite.m_nAlgo == CChrWork::ALGO_COMBO_POP; }),
              12);
}

TEST_F(Rules, AnEnemyPaysOnceButRollsForItsDropEachTimeItFalls) {
    CBChrWork& member = Dummy(4);
    CBChrWork& enemy = Dummy(14);
    Fight();
    enemy.m_sumGold = 75;
    enemy.m_sumItem1 = Item::AP_BAG_S;
    enemy.m_sumItem2 = Item::DESPAIR;
    const auto fall = [&](std::initializer_list<int> dice) {
        LoadDice(dice);
        BattleLib::AddAcq(enemy);
        return BattleLib::GetAcqItem();
    };
    // The first die picks the second item if it is below 20. Otherwise another die below 60 gives
    // the first item, so 60 just misses and 59 just hits.
    EXPECT_EQ(fall({20, 60}), (std::array{0, 0}));
    EXPECT_EQ(fall({20, 59}), (std::array{Item::AP_BAG_S, 0}));
    // The die would give the second item, but something has dropped already, and without
    // DOUBLE_DROP there is room for one only.
    EXPECT_EQ(fall({19}), (std::array{Item::AP_BAG_S, 0}));
    member.m_Prm.m_Abi.Add(Ability::DOUBLE_DROP);
    // With the ability a second drop needs one more die below 25, so 25 fails and 24 succeeds.
    EXPECT_EQ(fall({19, 25}), (std::array{Item::AP_BAG_S, 0}));
    EXPECT_EQ(fall({19, 24}), (std::array{Item::AP_BAG_S, Item::DESPAIR}));
    // Five falls at 75 each would make 375, but the gold is paid for the first one alone.
    EXPECT_EQ(BattleLib::GetAcqGold(), 75);
}

TEST_F(Rules, ACriticalHitShowsAStarItsDigitsAndTheRatioCentred) {
    BattleLib::CreateDamageNumber(0, 1234, 196, 84, 130, 0, GAME::DMGFIGMODE_CRITICAL, true);
    std::vector<std::array<int, 3>> glyphs;
    for (const CBChrWork& figure : Pool().Range(Def::BSEARCH_NUMBER)) {
        // Figures not in use are skipped, and the rest are compared in the order of the pool, so
        // the order in which the glyphs are created matters too.
        if (figure.IsUse()) glyphs.push_back({figure.m_nChrV, int(figure.m_nXPos), int(figure.m_nYPos)});
    }
    // The upper row is the damage with glyphs 24 pixels apart. The lower row, 24 pixels further
    // down and 18 apart, is the ratio of 130, with glyph 11 set between the 1 and the 30.
    const std::vector<std::array<int, 3>> expected = {
        {10, 140, 100}, {1, 164, 100}, {2, 188, 100},  {3, 212, 100}, {4, 236, 100},
        {10, 155, 124}, {1, 173, 124}, {11, 191, 124}, {3, 209, 124}, {0, 227, 124},
    };
    EXPECT_EQ(glyphs, expected);
}

}  // namespace
