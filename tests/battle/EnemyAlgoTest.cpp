/*
 * Fixes when an enemy strikes at once and when it saves up for its limit attack. The gauges are
 * filled by hand and EnemyLib::Frame is called step by step, so a turn takes one or two calls
 * instead of a long wait. Face sets up the field and the pattern, Turns writes the decisions down
 * as letters, and the tests compare the strings. The last test leaves the patterns aside and
 * follows the row under attack.
 */
#include "data/Ability.h"
#include "support/BattleTest.h"
#include "support/Dice.h"

namespace {

class EnemyAlgo : public BattleTest {
protected:
    // The enemy's next turns: 'n' where it attacks as soon as it is ready, 'L' where it waits for its limit.
    static std::string Turns(CBChrWork& enemy, int count) {
        std::string turns;
        for (int turn = 0; turn < count; ++turn) {
            // Takes the enemy out of the attack of the previous turn; otherwise IsAttack would
            // still be true and count as a new decision.
            enemy.SetAlgo(GAME::ALGO_NORMAL);
            enemy.m_sumTurnCount = GAME::MAX_TURN_COUNT;
            EnemyLib::Frame();
            if (enemy.IsAttack()) {
                turns += 'n';
                continue;
            }
            // Filled only after a step with the turn gauge alone has brought no attack. That order
            // is what tells 'n' from 'L'; an enemy that still holds back is written as '-'.
            enemy.m_sumLimitCount = GAME::MAX_TURN_COUNT;
            EnemyLib::Frame();
            turns += enemy.IsAttack() ? 'L' : '-';
        }
        return turns;
    }

    static CBChrWork& Face(int pattern) {
        Pool().Clear();
        // One target in each row, because an empty row would cost a step and be mistaken for
        // waiting.
        for (const int cell : {0, 3, 6}) Dummy(cell);
        CBChrWork& enemy = Dummy(14, {Ability::LIMIT});
        enemy.m_nEnemyAlgo = pattern;
        // A fixed starting place in the pattern makes the sequences repeatable, those of the RND
        // patterns included.
        enemy.m_nEnemyAlgoPtr = 18;
        Fight();
        return enemy;
    }
};

TEST_F(EnemyAlgo, EachPatternHasItsRhythm) {
    const std::string twenty(20, 'n');
    for (const auto& [pattern, turns] : std::initializer_list<std::pair<int, std::string>>{
             {GAME::ENALGO_NORMAL, "nnnn"},
             {GAME::ENALGO_LIMIT, "LLLL"},
             {GAME::ENALGO_N_L, "nLnL"},
             {GAME::ENALGO_N_N_L, "nnLnnL"},
             {GAME::ENALGO_RND25, "nnnLnnnL"},
             {GAME::ENALGO_RND33, "LnLnLnnLnn"},
             {GAME::ENALGO_RND50, "LnLnLnnLLn"},
             {GAME::ENALGO_LINE, twenty + "LL"},
             {GAME::ENALGO_TN20, twenty + "LL"},
             {GAME::ENALGO_DAMA, "nnLnnL"},
             {GAME::ENALGO_ROCK, "nLnL"},
             {GAME::ENALGO_FIRST, "Lnnnnn"},
             {GAME::ENALGO_N_L_N_N, "nLnnnLn"},
             {GAME::ENALGO_ANCIENT, "LnnnLn"},
         }) {
        // The expected string also sets how many turns are played, so a longer rhythm needs only a
        // longer string.
        EXPECT_EQ(Turns(Face(pattern), static_cast<int>(turns.size())), turns) << pattern;
    }
}

TEST_F(EnemyAlgo, SomePatternsWatchTheField) {
    struct Case {
        int pattern;
        // A plain function pointer takes only lambdas that capture nothing, so the changes reach
        // the field through Pool and Dummy.
        void (*change)();
        std::string before, after;
    };
    const auto fillSlots = [] {
        while (BattleLib::CountSummonWork() > 1) Dummy(10).SetDead();
    };
    const auto doom = [] {
        for (CBChrWork& member : Pool().Slots(0, 2)) member.SetCountDead(99);
    };
    const auto chargingAlly = [] {
        CBChrWork& ally = Dummy(10, {Ability::LIMIT});
        ally.m_nEnemyAlgo = GAME::ENALGO_LIMIT;
        ally.m_sumTurnCount = GAME::MAX_TURN_COUNT;
        // The ally is ready to act but has barely begun to charge its limit, so it keeps waiting,
        // and the enemy with the WAIT pattern holds back with it.
        ally.m_sumLimitCount = 1;
    };
    for (const Case& c : {
             Case{GAME::ENALGO_POISON, [] { Pool().Get(1).SetPoison(99); }, "nn", "LL"},
             {GAME::ENALGO_NOPARA, [] { Pool().Get(1).SetPara(99); }, "LL", "nn"},
             {GAME::ENALGO_MUSH, doom, "nn", "LL"},
             {GAME::ENALGO_REVIVE, [] { Dummy(10).SetDead(); }, "nn", "LL"},
             {GAME::ENALGO_WAIT, chargingAlly, "nn", "--"},
             {GAME::ENALGO_ROCK, fillSlots, "nL", "nn"},
             {GAME::ENALGO_ANCIENT, [] { Pool().Get(20).m_nWork3 = 10; }, "Ln", "LL"},
         }) {
        CBChrWork& enemy = Face(c.pattern);
        EXPECT_EQ(Turns(enemy, 2), c.before) << c.pattern;
        c.change();
        // The same enemy plays on from where its pattern stood, so the difference comes from the
        // change on the field and not from a fresh start.
        EXPECT_EQ(Turns(enemy, 2), c.after) << c.pattern;
    }
}

TEST_F(EnemyAlgo, AnEmptyRowCostsOneStepAndAnAttackHoldsTheRow) {
    Dummy(7);
    CBChrWork& enemy = Dummy(14);
    LoadDice({0});  // starts on row 0, and changes rows whenever it may
    Fight();
    enemy.m_sumTurnCount = GAME::MAX_TURN_COUNT;
    EnemyLib::Frame();
    // Rows 0 and 1 are both empty, yet only this one step is lost; the next one attacks row 2,
    // where cell 7 lies.
    EXPECT_FALSE(enemy.IsAttack());
    EnemyLib::Frame();
    ASSERT_TRUE(enemy.IsAttack());
    EXPECT_EQ(enemy.GetTargetLine(), 2);

    Dummy(0);
    // Row 0 now has a target and the die favours changing rows, but the attack in progress keeps
    // row 2 for all 30 steps. Only after EndAttack may the row move on.
    for (int step = 0; step < 30; ++step) EnemyLib::Frame();
    EXPECT_EQ(EnemyLib::GetAttackLine(), 2);
    enemy.EndAttack();
    EnemyLib::Frame();
    EXPECT_EQ(EnemyLib::GetAttackLine(), 0);
}

}  // namespace
