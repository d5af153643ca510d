/*
 * Places fighters on the grid, lets one strike, shoot or cast a condition on another through the
 * Action functions, and checks who lost health, what was interrupted and which conditions took
 * hold. The outcome hangs on the dice, so they are loaded just before the roll that matters, and a
 * plain strike then costs a known amount. Fighters and dice are shared state: tests that go
 * through several cases call Reset before placing the next pair. Effects of a running attack
 * appear and vanish only as the battle is moved on, so those tests step it between the blows.
 */
#include "battle/action/Hit.h"

#include "battle/action/Area.h"
#include "battle/action/Conditions.h"
#include "data/ATTACK.h"
#include "effect/Shots.h"
#include "support/ActionTest.h"
#include "support/Dice.h"

namespace {

using namespace AbiTable;
using namespace GAME;

// Nobody here takes critical hits, so with the dice fixed a plain strike always does the same.
class Hit : public ActionTest {
protected:
    // The loss from one Strike between two Sturdy fighters with the dice fixed. A reflected strike
    // does half of it, 16 / 2 = 8.
    static constexpr int PLAIN = 16;
    static constexpr int HALVED = 8;

    // Hides the base class's function of the same name and adds K_CRNO, so that a critical hit
    // cannot upset the fixed numbers.
    static CBChrWork& Sturdy(int cell, std::initializer_list<int> abilityKinds = {}) {
        CBChrWork& work = ActionTest::Sturdy(cell, abilityKinds);
        Grant(work, K_CRNO);
        return work;
    }

    static void FixDice() { LoadDice({9}); }
    static int Lost(const CBChrWork& work) { return work.GetMaxHP() - work.GetHP(); }

    // Returns the fighter who was really hit, which is the striker when the blow is reflected. The
    // dice are loaded anew on each call, so earlier draws do not shift the result.
    static CBChrWork* Strike(CBChrWork& striker, CBChrWork& target, int attribute = ATT_NORMAL) {
        FixDice();
        return Action::AttackDamage(striker, &target, POW_ATTACK, attribute);
    }
};

TEST_F(Hit, ReflectionTurnsAStrikeBackAtHalfStrength) {
    struct Case {
        int strikerHas, targetHas, attribute;
        bool reflected;
    };
    // K_LMIT has no part in reflection and only fills the place. K_MOND turns back a normal strike
    // unless the striker has K_MONA. K_BARI turns back fire even from a K_MONA striker, but lets
    // water through.
    for (const Case& c : {
             Case{K_LMIT, K_LMIT, ATT_NORMAL, false},
             {K_LMIT, K_MOND, ATT_NORMAL, true},
             {K_MONA, K_MOND, ATT_NORMAL, false},
             {K_MONA, K_BARI, ATT_FIRE, true},
             {K_LMIT, K_BARI, ATT_WATER, false},
         }) {
        SCOPED_TRACE(testing::Message() << c.strikerHas << " against " << c.targetHas);
        Reset();
        CBChrWork& striker = Sturdy(4, {c.strikerHas});
        CBChrWork& target = Sturdy(14, {c.targetHas});
        EXPECT_EQ(Strike(striker, target, c.attribute), c.reflected ? &striker : &target);
        EXPECT_EQ(Lost(striker), c.reflected ? HALVED : 0);
        EXPECT_EQ(Lost(target), c.reflected ? 0 : PLAIN);
        EXPECT_EQ(striker.GetFlag(Def::BCHR_REFLEX), c.reflected);
    }
}

TEST_F(Hit, AReflectedShotStrikesItsOwner) {
    CBChrWork& owner = Sturdy(4);
    CBChrWork& target = Sturdy(14);
    target.SetReflex(48);
    CBChrWork& shot = *Action::CreateShotAngle(owner, Kind::DollShot, 0, 0, 0);
    FixDice();
    // The shot is the attacker here, but it has an owner, and the reflected half goes to the owner
    // rather than to the shot.
    Action::AttackShot(shot, &target, POW_ATTACK, ATT_NORMAL);
    EXPECT_EQ(Lost(owner), HALVED);
    EXPECT_EQ(Lost(target), 0);
    EXPECT_TRUE(owner.GetFlag(Def::BCHR_REFLEX));
}

TEST_F(Hit, AHitOfRatioZeroCostsTheGaugeButNeitherHurtsNorInterrupts) {
    CBChrWork& striker = Sturdy(4);
    CBChrWork& ghost = Sturdy(14, {K_GOST});
    CBChrWork& iron = Sturdy(15);
    // Two ways to a ratio of zero: the ghost has it by ability, the other through a state that
    // lasts for a time.
    iron.SetIron(28);
    for (CBChrWork* target : {&ghost, &iron}) {
        Begin(*target, Attack::CLUB_SWING);
        // The gauge needs something to lose, since a count of zero would pass the check below
        // without any hit.
        target->m_sumLimitCount = 500;
        Strike(striker, *target);
        EXPECT_EQ(Lost(*target), 0);
        EXPECT_TRUE(target->IsAttack());
        EXPECT_EQ(target->m_sumLimitCount, 0);
    }
    // K_HAKI on the striker overrides the ghost's immunity, so the same strike now hurts.
    Grant(striker, K_HAKI);
    Strike(striker, ghost);
    EXPECT_GT(Lost(ghost), 0);
}

TEST_F(Hit, AKnockBackEndsTheAttackAndItsEffectsUnlessCancelProof) {
    CBChrWork& striker = Sturdy(4);
    CBChrWork& frail = Sturdy(14);
    CBChrWork& steady = Sturdy(15, {K_CANC});
    Begin(frail, Attack::ICE_3);
    Begin(steady, Attack::ICE_3);
    // By now each of the two attacks has put up one crystal. The ASSERT makes sure of it, for
    // otherwise the single crystal at the end could not be told from one that came late.
    Move(17);
    ASSERT_EQ(CountEffects(Kind::IceCrystal), 2);
    Strike(striker, frail);
    Strike(striker, steady);
    // One more step lets the struck fighter's crystal go. The one left belongs to the holder of
    // K_CANC, whose attack goes on.
    Move();
    EXPECT_TRUE(frail.IsDamage());
    EXPECT_TRUE(steady.IsAttack());
    EXPECT_EQ(CountEffects(Kind::IceCrystal), 1);
}

TEST_F(Hit, AShieldTakesHitsUntilItBreaksAndOneConditionTry) {
    CBChrWork& striker = Sturdy(4);
    CBChrWork& target = Sturdy(14);
    // The shield holds 17. The first strike of 16 leaves it 1, the second breaks it, and the other
    // 15 points of that strike are lost instead of passing to the target.
    target.SetDango(40, PLAIN + 1);
    Strike(striker, target);
    EXPECT_TRUE(target.IsDango());
    Strike(striker, target);
    EXPECT_FALSE(target.IsDango());
    EXPECT_EQ(Lost(target), 0);
    EXPECT_FALSE(target.IsDamage());

    LoadDice({0});
    // A condition uses up the shield however much it could still take: even with 1000 left it
    // stops one try, and the next one succeeds.
    target.SetDango(40, 1000);
    EXPECT_FALSE(Action::Para(striker, &target, 100));
    EXPECT_TRUE(Action::Para(striker, &target, 100));
}

TEST_F(Hit, AnAttackOnAllCountsAsOneHitOfTheCombo) {
    CBChrWork& striker = Sturdy(4);
    const CBChrWork* foes[] = {&Sturdy(10), &Sturdy(14), &Sturdy(18)};
    FixDice();
    Action::AttackAll(striker, POW_ATTACK, ATT_NORMAL);
    for (const CBChrWork* foe : foes) EXPECT_EQ(Lost(*foe), PLAIN);
    // The ratio grows by 10 with each hit counted. Three separate hits would give 130, so 110
    // means the whole attack counted once.
    EXPECT_EQ(BattleLib::GetComboRatio(*foes[0]), 110);
}

TEST_F(Hit, ALineAttackStopsAtAShieldOrAReflection) {
    for (const bool shield : {true, false}) {
        Reset();
        CBChrWork& striker = Sturdy(4);
        const CBChrWork& front = Sturdy(15);
        CBChrWork& middle = Sturdy(14);
        const CBChrWork& back = Sturdy(13);
        // The shield of 1 breaks under the strike of 16 and still ends the line. A reflection ends
        // it as well, but sends half the damage back to the striker.
        shield ? middle.SetDango(40, 1) : middle.SetReflex(48);
        striker.m_nAttackLine = BTLLINE_ENEMY + 1;
        FixDice();
        EXPECT_FALSE(Action::AttackLine(striker, POW_ATTACK, ATT_NORMAL));
        // The line runs from the front at 15 to the back at 13, so the fighter before the obstacle
        // is hit in full and the one behind it is spared.
        EXPECT_EQ(Lost(front), PLAIN);
        EXPECT_EQ(Lost(middle) + Lost(back), 0);
        EXPECT_EQ(Lost(striker), shield ? 0 : HALVED);
    }
}

TEST_F(Hit, AThunderCounterParalysesTheStriker) {
    CBChrWork& striker = Sturdy(4);
    CBChrWork& target = Sturdy(14);
    target.SetThCounter(48);
    Strike(striker, target);
    EXPECT_TRUE(striker.IsPara());
    EXPECT_TRUE(striker.IsDamage());
    // The counter does not soften the blow: the target takes the full damage while the striker is
    // paralysed.
    EXPECT_EQ(Lost(target), PLAIN);
}

TEST_F(Hit, ParalysisCannotHoldTheWholePartyForEver) {
    constexpr int TIMES_TO_SHORTEST = 25;
    CBChrWork& first = Dummy(3);
    CBChrWork& second = Dummy(4);
    CBChrWork& enemy = Dummy(14);
    // Both members are held at once in each round and every try succeeds. So it is not enough for
    // the refusal below that nobody can move; the paralysis must also have been repeated often
    // enough.
    for (int time = 0; time < TIMES_TO_SHORTEST; ++time) {
        for (CBChrWork* member : {&first, &second}) {
            ASSERT_TRUE(Action::Para(enemy, member, GAME::RATIO_MAX));
        }
        ASSERT_TRUE(Action::Para(first, &enemy, GAME::RATIO_MAX));
    }
    EXPECT_FALSE(Action::Para(enemy, &first, GAME::RATIO_MAX));
    EXPECT_TRUE(Action::Para(first, &enemy, GAME::RATIO_MAX)) << "enemies are not spared";

    second.ResetPara();
    // With the second member free, the first can be held again. That makes the second the last one
    // able to move, and now it is the one who is spared.
    EXPECT_TRUE(Action::Para(enemy, &first, GAME::RATIO_MAX)) << "somebody else can move";
    EXPECT_FALSE(Action::Para(enemy, &second, GAME::RATIO_MAX));
    EXPECT_TRUE(BattleLib::CanRunaway());
}

TEST_F(Hit, TheDeathRateMovesWithTheLevels) {
    // The target is always at level 20. A die below the rate kills, so the rate itself must fail
    // and one less must succeed. The rate does not move evenly: from level 24 to 25 it goes up by
    // 8, from 25 to 30 only by 10.
    for (const auto& [level, rate] : {std::pair{30, 51}, {25, 41}, {24, 33}, {15, 24}, {10, 18}}) {
        SCOPED_TRACE(level);
        Reset();
        CBChrWork& striker = Sturdy(4);
        CBChrWork& target = Sturdy(14);
        striker.m_Prm.m_sumLV = level;
        target.m_Prm.m_sumLV = 20;
        LoadDice({rate});
        EXPECT_FALSE(Action::Death(striker, &target, RATIO_DEATH));
        LoadDice({rate - 1});
        EXPECT_TRUE(Action::Death(striker, &target, RATIO_DEATH));
        EXPECT_TRUE(target.GetFlag(Def::BCHR_DEAD));
    }
}

TEST_F(Hit, ABossResistsEverythingButSlow) {
    CBChrWork& striker = Sturdy(4);
    CBChrWork& boss = Sturdy(14, {K_BOS});
    // A die of 0 is the luckiest roll for the striker, so it is the boss that refuses the
    // conditions and not chance.
    LoadDice({0});
    Action::Poison(striker, &boss, 100);
    Action::Para(striker, &boss, 100);
    Action::Freeze(striker, &boss, 100);
    Action::Key(striker, &boss, 100);
    Action::Death(striker, &boss, 100);
    Action::AttackKinoko(striker, &boss, COUNTDEAD_FRAME);
    EXPECT_TRUE(boss.IsAlive());
    // InitCondition returns false when it finds no condition to clear, which covers in one call
    // the conditions tried above.
    EXPECT_FALSE(boss.InitCondition());
    Action::AttackYarn(&boss, EFC_NONE, 100);
    EXPECT_TRUE(boss.IsYarn());
}

}  // namespace
