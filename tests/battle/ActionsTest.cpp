/*
 * Checks single battle actions by placing fighters on numbered cells, acting, and comparing hit
 * points, conditions and effects. Most tests start a script with Begin and advance it with Move by
 * an exact number of steps, so those counts are tied to the timing in the scripts. Others call the
 * Action functions directly, with LoadDice fixing the draws. A Sturdy fighter starts with 9000 hit
 * points, which is why 9000 stands for "not hurt" and lower values are set by hand where healing
 * must show.
 */
#include "battle/action/Codes.h"
#include "battle/action/Conditions.h"
#include "battle/action/Hit.h"
#include "battle/action/Special.h"
#include "battle/action/Support.h"
#include "battle/action/Targets.h"
#include "data/ATTACK.h"
#include "data/Ability.h"
#include "effect/EfcLib.h"
#include "support/ActionTest.h"
#include "support/Dice.h"

namespace {

using namespace AbiTable;

using Actions = ActionTest;

TEST_F(Actions, TheSongHealsTwoAndLeavesTheSingersDollAlone) {
    CBChrWork& singer = Sturdy(4, {K_DORU, K_SGSP});
    CBChrWork& ally = Sturdy(5);
    Sturdy(14);
    singer.m_Prm.m_sumHP = ally.m_Prm.m_sumHP = 5000;
    BattleLib::StartSummon();
    // StartSummon has just made the doll, and the singer's m_pParent leads to it; before that call
    // there would be no doll to read here.
    const CBChrWork* doll = singer.m_pParent;

    Begin(singer, Attack::SONG);
    Move(45);
    const int afterOneVerse = ally.GetHP();
    EXPECT_GT(afterOneVerse, 5000);
    EXPECT_GT(singer.GetHP(), 5000);
    // Up to step 84 the ally gains nothing more; the second heal falls exactly on step 85.
    Move(39);
    EXPECT_EQ(ally.GetHP(), afterOneVerse);
    Move();
    EXPECT_GT(ally.GetHP(), afterOneVerse);

    Begin(singer, Attack::GIANT_DOLL);
    Move(2);
    EXPECT_EQ(doll->m_nChrH, Def::IMG_L_DULE);
    // The doll's change of image must not spill over to the neighbour, who was healed by the same
    // singer.
    EXPECT_NE(ally.m_nChrH, Def::IMG_L_DULE);
}

TEST_F(Actions, TheGiantDollNeverTakesOverAnotherEffect) {
    CBChrWork& heroine = Sturdy(4, {K_DORU});
    BattleLib::StartSummon();
    // Deleting the doll leaves m_pParent pointing at its slot, and the next effect moves into that
    // slot, as the assertion confirms. StartBrisLimit therefore has to find out whether the work
    // there is still a doll before giving it the giant image.
    heroine.m_pParent->Delete();
    const CBChrWork* newcomer = EfcLib::Create(GAME::EFC_ICE, 0, 0, &heroine);
    ASSERT_EQ(newcomer, heroine.m_pParent);
    Action::StartBrisLimit(heroine);
    EXPECT_NE(newcomer->m_nChrH, Def::IMG_L_DULE);
}

TEST_F(Actions, AFreeSlotDoesNotReflectPoison) {
    CBChrWork& breather = Sturdy(14);
    const CBChrWork& victim = Sturdy(4);
    // The fighter with the reflecting ability is gone before the breath is blown. If its slot were
    // still asked, the poison would come back to the breather.
    Sturdy(5, {K_MOND}).Delete();
    LoadDice({0});
    Action::AttackPoisonAll(breather, GAME::RATIO_POISON_ALL, true);
    EXPECT_TRUE(victim.IsPoison());
    EXPECT_FALSE(breather.IsPoison());
}

TEST_F(Actions, AReflectedDeathSpellRemovesOnlyItsOwnEffect) {
    enum Fate { Running, Replaced, NeverMade };
    for (const Fate fate : {Running, Replaced, NeverMade}) {
        SCOPED_TRACE(fate);
        Reset();
        CBChrWork& caster = Sturdy(14, {K_BOS});
        CBChrWork& target = Sturdy(4, {K_MOND});
        // Aims the spell at the target. After Begin the same field is read below as the slot of
        // the spell's effect, so it has to be set first.
        caster.m_nRndAttackPos = target.m_nWorkNo;
        if (fate == NeverMade) FillEffectPool();
        Begin(caster, Attack::DEATH_SPELL);
        Move(39);
        CBChrWork* slot = Action::WorkInSlot(caster.m_nRndAttackPos);
        // With the pool full no effect could be made, and the lookup gives null; the spell has to
        // cope with that as well.
        ASSERT_EQ(slot == nullptr, fate == NeverMade);
        // Puts a barrel into the very slot the caster remembers, as if the effect had ended early
        // and another had moved in.
        if (fate == Replaced) Pool().NewChr(slot->m_nWorkNo, Kind::Barrel);
        // Counted after the replacement, and as a number to compare with, because a full pool
        // already holds barrels.
        const int barrels = CountEffects(Kind::Barrel);
        Move();
        EXPECT_TRUE(target.IsUse());
        EXPECT_EQ(CountEffects(Kind::Barrel), barrels);
        // The effect that remains is the one on the caster. While the first was still running, a
        // count of 2 would mean that it had not been removed.
        EXPECT_EQ(CountEffects(Kind::InstantDeath), fate == NeverMade ? 0 : 1);
    }
}

TEST_F(Actions, AHealGoesWhereItIsNeededMost) {
    CBChrWork& healer = Sturdy(4, {K_MAG1});
    CBChrWork& hurt = Sturdy(0);
    CBChrWork& poisoned = Sturdy(1);
    CBChrWork& locked = Sturdy(2);
    hurt.m_Prm.m_sumHP = 4000;
    poisoned.m_Prm.m_sumHP = 6000;
    poisoned.SetPoison(100);
    locked.m_Prm.m_sumHP = 1;
    locked.SetKey();
    // Poison outranks the lower hit points of the hurt fighter, and the locked one comes last
    // despite its single point. Each one found is cured, so the next search has to settle on the
    // next in rank.
    for (CBChrWork* expected : {&poisoned, &hurt, &locked}) {
        EXPECT_EQ(&Action::SearchHealTarget(healer), expected);
        expected->HealAll();
        expected->ResetPoison();
    }
}

TEST_F(Actions, RevivalsTakeTurnsAndRestoreDollAndLimitMode) {
    CBChrWork& reviver = Sturdy(4);
    CBChrWork& heroine = Sturdy(0, {K_DORU});
    CBChrWork& other = Sturdy(1);
    heroine.m_nLimitMode = GAME::LMTMODE_ONLY;
    heroine.SetKey();
    heroine.SetDead();
    other.SetDead();
    LoadDice({0});
    EXPECT_EQ(Action::SearchReviveTarget(reviver), &heroine);
    // Nobody has been revived in between, so the search itself must remember whom it named last.
    // Without that, two revivers would pick the same fighter.
    EXPECT_EQ(Action::SearchReviveTarget(reviver), &other);

    Action::Revive(reviver, heroine, GAME::POW_ABS + 50);
    // A power of 50 is drawn as 25 plus a die, and the die is 0.
    EXPECT_EQ(heroine.GetHP(), 25);
    EXPECT_FALSE(heroine.GetFlag(Def::BCHR_DEAD | Def::BCHR_NODISP));
    EXPECT_FALSE(heroine.IsKey());
    EXPECT_EQ(heroine.m_nLimitMode, GAME::LMTMODE_ONLY);
    // StartSummon was not called in this test, so the doll comes from the revival itself.
    EXPECT_EQ(CountEffects(Kind::Doll), 1);
}

TEST_F(Actions, TheDrainBringsHomeWhatItTook) {
    // The distance differs from cell to cell, and 60 steps must be enough for the way there and
    // back from each.
    for (int cell = 0; cell <= GAME::BTLPOS_PLAYER_END; ++cell) {
        Reset();
        CBChrWork& drainer = Sturdy(15);
        CBChrWork& victim = Sturdy(cell);
        drainer.m_Prm.m_sumHP = 5000;
        Begin(drainer, Attack::DRAIN);
        // Set after Begin, so that the row is the victim's whatever the start of the script chose.
        drainer.m_nAttackLine = BattleLib::Pos2Line(cell);
        Move(60);
        EXPECT_GT(drainer.GetHP(), 5000) << cell;
        // The drainer starts at 5000 so that the upper limit does not swallow part of the gain.
        EXPECT_EQ(drainer.GetHP() - 5000, 9000 - victim.GetHP()) << cell;
    }
}

TEST_F(Actions, AReflectedBombGoesOffOnItsThrower) {
    CBChrWork& thrower = Sturdy(14);
    const CBChrWork& target = Sturdy(4, {K_MOND});
    Begin(thrower, Attack::PIG_BOMBS);
    Move(60);
    EXPECT_EQ(thrower.GetHP(), 9000);
    // The blast falls on step 61, and the effect has to be gone in that same step.
    Move();
    EXPECT_LT(thrower.GetHP(), 9000);
    EXPECT_EQ(target.GetHP(), 9000);
    EXPECT_EQ(CountEffects(Kind::PigBomb), 0);
}

TEST_F(Actions, ABreathStartsAtTheMouth) {
    for (const auto& [kind, dx, dy] : {std::array{Kind::GoddessStatue, 0, -50}, {Kind::Saladra, 70, 0}}) {
        Reset();
        CBChrWork& monster = Place(kind, 14);
        EfcLib::CreateBreath(monster);
        // After Reset the first effect made takes the first effect slot, so the breath is found
        // there without a search.
        const CBChrWork& breath = Pool().Get(Def::START_EFFECT_BWORK);
        EXPECT_EQ(breath.m_nXPos - monster.m_nXPos, dx) << kind;
        EXPECT_EQ(breath.m_nYPos - monster.m_nYPos, dy) << kind;
    }
}

TEST_F(Actions, TheMimicLearnsOnlyFromThoseItHasCaughtUpWith) {
    CBChrWork& mimic = Sturdy(4);
    CBChrWork& teacher = Sturdy(14);
    mimic.m_pContTgt = &teacher;
    teacher.m_Prm.m_sumLV = 10;
    // The flag lies as far from the start of the learning flags as the teacher's number lies from
    // the start of the learnable ones.
    const int learned = GAME::FLAG_LEARN_START + teacher.m_Prm.m_nBtlPrmNo - GAME::BTLPRM_LEARN_START;
    struct Case {
        int level, ownRoll, teachersRoll;
        bool learns;
    };
    // Below the teacher's level even 199 against 0 fails; at equal level 99 loses to 100, and a
    // tie is enough. The successful case has to stay last, because the flag remains set.
    for (const Case& c : {Case{9, 199, 0, false}, {10, 99, 100, false}, {10, 100, 100, true}}) {
        mimic.m_Prm.m_sumLV = c.level;
        LoadDice({c.ownRoll, c.teachersRoll});
        EXPECT_EQ(Action::AttackMimic(mimic), c.learns);
        EXPECT_EQ(PlayerLib::GetFlag(learned), c.learns);
    }
}

TEST_F(Actions, WhenTheLastMemberFleesByItselfTheBattleIsNotLost) {
    CBChrWork& member = Sturdy(4);
    Sturdy(14);
    Begin(member, Attack::RUNAWAY);
    BattleLib::Frame();
    EXPECT_TRUE(BattleLib::IsRunaway());
    ExpectPoolToEmpty();
}

// No script of the game uses these two codes, but a step that carries one still acts.
TEST_F(Actions, TheCodesThatNoScriptUsesStillAct) {
    CBChrWork& caster = Sturdy(4);
    CBChrWork& ally = Sturdy(5);
    CBChrWork& gone = Sturdy(3);
    const CBChrWork& foe = Sturdy(14);
    CBChrWork& proof = Sturdy(15);
    CBChrWork& weak = Sturdy(16);
    proof.m_Prm.m_Abi.Add(Ability::FIRE_PROOF);
    weak.m_Prm.m_Abi.Add(Ability::FIRE_WEAK);
    proof.m_Prm.m_sumHP = weak.m_Prm.m_sumHP = 5001;
    gone.Delete();
    caster.m_Prm.m_aPrm[CBtlParam::P_STR] = 40;
    // Hit points are written to the freed slot too, so that a heal reaching it would show.
    caster.m_Prm.m_sumHP = ally.m_Prm.m_sumHP = gone.m_Prm.m_sumHP = 1000;

    // Each living ally heals half of its own draw: 40 x 20 x 12 % is 96, drawn as 48 + Rand(24).
    LoadDice({0, 23, 5});
    Action::RunStrike(caster, GAME::ATKCODE_HEALALL, {});
    EXPECT_EQ(caster.GetHP(), 1000 + 24);
    // The second draw is 48 + 23 = 71, and half of it, cut, is 35. The third die would be used
    // only if the freed slot were healed.
    EXPECT_EQ(ally.GetHP(), 1000 + 35);
    EXPECT_EQ(gone.GetHP(), 1000);

    // The hellfire leaves a foe at one point, or takes its weakness's share of all but one point.
    Action::RunStrike(caster, GAME::ATKCODE_HELL_A, {});
    EXPECT_EQ(foe.GetHP(), 1);
    // All but one point of 5001 is 5000. Half of that is taken, which leaves 2501, while the weak
    // fighter loses more than it has.
    EXPECT_EQ(proof.GetHP(), 2501);
    EXPECT_TRUE(weak.IsDead());
    EXPECT_EQ(ally.GetHP(), 1000 + 35);
}

TEST_F(Actions, ReinforcementsTakeTheFirstFreeCellAndAreWorthHalf) {
    const int fullExp = Place(Kind::ShieldMonkey, 15).m_sumExp;
    for (const int cell : {10, 13, 11}) Sturdy(cell);
    Action::CreateDamaLimit();
    // Four cells were taken, 10, 11, 13 and 15, so two guards have joined.
    EXPECT_EQ(Pool().CountAlive(Def::BSEARCH_ENEMY), 6);
    const CBChrWork* guard = BattleLib::SearchPosChr(12);
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->m_sumExp, fullExp / 2);
    EXPECT_FALSE(guard->IsHitCondition());
    // The newcomers cannot be hit while they arrive; eleven steps end that.
    Move(11);
    EXPECT_TRUE(guard->IsHitCondition());
}

}  // namespace
