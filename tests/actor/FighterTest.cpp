/*
 * Pins down a fighter's battle rules with exact figures: gauge speed, damage ratios, heals, poison
 * and paralysis, death, and the choice of attack. The tests place fighters in numbered slots,
 * write their public members to reach a state, then call the method under study and read the
 * result back. Loaded dice or a fixed seed settle the outcomes that depend on chance. The fixture
 * adds one helper that counts gauge steps and another that makes a fighter ready to act.
 */
#include "data/ATTACK.h"
#include "data/Ability.h"
#include "data/Stat.h"
#include "platform/Random.h"
#include "support/BattleTest.h"
#include "support/Dice.h"

namespace {

class Fighter : public BattleTest {
protected:
    // The condition is tested before each TurnCount, so a fighter that already meets it gives 0.
    // The cap of 1000 doubles as the answer for a gauge that stays short. The gauge is left as it
    // stands, so a second call goes on from there.
    template <typename Condition>
    static int StepsUntil(CBChrWork& work, Condition condition) {
        int steps = 0;
        for (; steps < 1000 && !(work.*condition)(); ++steps) work.TurnCount();
        return steps;
    }

    // Without withLimit the limit gauge is emptied as well, so a fighter used twice carries no
    // limit over from its earlier round.
    static void Ready(CBChrWork& work, bool withLimit = false) {
        work.SetAlgo(GAME::ALGO_NORMAL);
        work.m_sumTurnCount = GAME::MAX_TURN_COUNT;
        work.m_sumLimitCount = withLimit ? GAME::MAX_TURN_COUNT : 0;
    }
};

TEST_F(Fighter, TheActionGaugeFillsByAgilityHasteAndYarn) {
    for (const auto [haste, yarn, steps] : {std::array{0, 0, 48}, {1, 0, 20}, {0, 1, 80}, {1, 1, 32}}) {
        CBChrWork& work = Dummy(4);
        work.SetWind(haste);
        work.SetYarn(yarn);
        EXPECT_EQ(StepsUntil(work, &CBChrWork::CanAttack), steps);
        // Counted on from the full gauge, not from zero, and the same 11 steps hold at all four
        // speeds.
        EXPECT_EQ(StepsUntil(work, &CBChrWork::IsCanEnter), 11);
    }
}

TEST_F(Fighter, IronAndReflectStopTheGaugeShort) {
    CBChrWork& iron = Dummy(0);
    iron.SetIron(1);
    CBChrWork& mirror = Dummy(1);
    mirror.SetReflex(1);
    EXPECT_EQ(StepsUntil(iron, &CBChrWork::CanAttack), 1000);
    EXPECT_EQ(StepsUntil(mirror, &CBChrWork::CanAttack), 1000);
    // The iron gauge comes to rest at 9052, an exact product, while the mirror's is only held
    // between bounds. Both had 1000 steps to get there.
    EXPECT_EQ(iron.GetTurnCount(), 146 * 62);
    EXPECT_GT(mirror.GetTurnCount(), 8900);
    EXPECT_LT(mirror.GetTurnCount(), 9000);
}

TEST_F(Fighter, TheLimitGaugeChargesOnAFullActionGaugeAsTheSettingAllows) {
    CBChrWork& plain = Dummy(0, {Ability::LIMIT});
    CBChrWork& quick = Dummy(1, {Ability::LIMIT, Ability::MANA});
    CBChrWork& off = Dummy(2, {Ability::LIMIT});
    CBChrWork& only = Dummy(3, {Ability::LIMIT});
    off.m_nLimitMode = GAME::LMTMODE_OFF;
    only.m_nLimitMode = GAME::LMTMODE_ONLY;
    // 47 steps pass before the limit gauge starts to gain, then 160 charge it, 207 in all. MANA
    // halves the charge to 80, which makes 127.
    EXPECT_EQ(StepsUntil(plain, &CBChrWork::CanLimit), 47 + 160);
    EXPECT_EQ(StepsUntil(quick, &CBChrWork::CanLimit), 47 + 80);
    EXPECT_EQ(StepsUntil(off, &CBChrWork::CanLimit), 1000);
    // In this mode CanAttack itself holds out for the limit gauge: 207 steps instead of an
    // ordinary action's 48.
    EXPECT_EQ(StepsUntil(only, &CBChrWork::CanAttack), 47 + 160);
}

TEST_F(Fighter, TheHeadStartDoesNotDependOnTheSlotsLastOccupant) {
    const auto headStart = [](int lastAgility) {
        CBChrWork& slot = Pool().Get(Def::BCHRNO_ENEMY);
        slot.m_Prm.m_aPrm[CBtlParam::P_AGI] = lastAgility;
        // The same seed before both calls makes the agility left in the slot the one difference
        // between them.
        Sys().m_Machine.random = platform::Random(7);
        return Pool().NewChr(Def::BCHRNO_ENEMY, Kind::Puyo).GetTurnCount();
    };
    EXPECT_GT(headStart(0), 0);
    EXPECT_EQ(headStart(0), headStart(500));
}

TEST_F(Fighter, ANewOccupantKeepsNothingOfTheLastOnesGrowthOrGear) {
    CBChrWork& slot = Pool().Get(Def::BCHRNO_ENEMY);
    slot.m_Prm.m_asumAdd.fill(300);
    slot.m_Prm.m_asumEquip.fill(40);
    const CBChrWork& puyo = Pool().NewChr(Def::BCHRNO_ENEMY, Kind::Puyo);
    for (int stat = 0; stat < CBtlParam::P_MAX; ++stat) {
        EXPECT_EQ(puyo.m_Prm.m_asumAdd[stat], 0) << stat;
        EXPECT_EQ(puyo.m_Prm.GetEquip(stat), 0) << stat;
    }
}

TEST_F(Fighter, TheDamageRatioCombinesWeaknessComboAndBeingCaughtAttacking) {
    const CBChrWork& attacker = Dummy(0);
    const CBChrWork& holy = Dummy(1, {Ability::LIGHT_AURA});
    CBChrWork& weak = Dummy(10, {Ability::FIRE_WEAK, Ability::DARK_RESIST});
    const CBChrWork& shade = Dummy(11, {Ability::ONLY_LIGHT, Ability::LIGHT_WEAK});
    // Starts the battle once all four fighters stand in their slots; the ratios are read after
    // that.
    Fight();

    EXPECT_EQ(weak.GetRatio(attacker, GAME::ATT_FIRE), 200);
    EXPECT_EQ(weak.GetRatio(attacker, GAME::ATT_DARK), 50);
    EXPECT_EQ(weak.GetRatio(attacker, GAME::ATT_NORMAL, false), 0);
    EXPECT_EQ(shade.GetRatio(attacker, GAME::ATT_FIRE), 0);
    // The same fire attack that gave 0 now gives 200, because the attacker's LIGHT_AURA gets past
    // ONLY_LIGHT and meets LIGHT_WEAK.
    EXPECT_EQ(shade.GetRatio(holy, GAME::ATT_FIRE), 200);
    weak.SetThShield(1);
    EXPECT_EQ(weak.GetRatio(attacker, GAME::ATT_THUNDER), 0);
    weak.SetAlgo(GAME::ALGO_ATTACK);
    weak.SetCombo();
    // The fire weakness gives 200; being caught attacking and in a combo raise that by 1.6
    // together, to 320.
    EXPECT_EQ(weak.GetRatio(attacker, GAME::ATT_FIRE), 320);
}

TEST_F(Fighter, StonesAndHeals) {
    const CBChrWork& one = Dummy(0, {Ability::STONE_UP});
    const CBChrWork& both = Dummy(1, {Ability::STONE_UP, Ability::POWER_STONE});
    EXPECT_EQ(one.GetStonePower(28, 150), 42);
    // Each ability multiplies by 1.5: 28 becomes 42, then 63. POW_ABS is a marker added on top, so
    // it must come out unscaled.
    EXPECT_EQ(both.GetStonePower(GAME::POW_ABS + 28, 150), GAME::POW_ABS + 63);

    // The rolls are used up in order, one for each heal, and added to its base: 750 + 0, 750 + 374
    // and 25 + 11.
    LoadDice({0, 374, 11});
    EXPECT_EQ(both.CalcHeal(both.GetReviveStonePower()), 750);
    EXPECT_EQ(both.CalcHeal(both.GetReviveStonePower()), 1124);
    EXPECT_EQ(one.CalcHeal(100), 25 + 11);
}

TEST_F(Fighter, PoisonBitesByTheFrameClockAndGrowsWithEachDose) {
    CBChrWork& work = Dummy(4);
    CBChrWork& hardy = Dummy(5, {Ability::HALF_POISON, Ability::CHAKRA});
    for (int dose = 0; dose < 3; ++dose) {
        work.SetPoison(3);
        hardy.SetPoison(3);
    }
    LoadDice({74});
    // The count is set by hand since the bite depends on it, not on how many steps have passed.
    for (const int frame : {95, 96}) {
        Sys().m_nGameCount = frame;
        work.ConditionFrame();
        hardy.ConditionFrame();
    }
    // Three doses of 3 cost 118 here, and 59, exactly half, with HALF_POISON. After two steps this
    // fighter is still poisoned while the hardy one's poison has just run out.
    EXPECT_EQ(work.GetHP(), 400 - 118);
    EXPECT_TRUE(work.IsPoison());
    EXPECT_EQ(hardy.GetHP(), 400 - 59);  // its last step still bites
    EXPECT_EQ(hardy.m_nPoisonLV, 0);
}

TEST_F(Fighter, EachParalysisIsShorterDownToHalf) {
    CBChrWork& work = Dummy(4);
    for (int hit = 1; hit <= 30; ++hit) {
        work.SetPara(100);
        // The first hit lasts 98 and the 25th reaches 50, where it stays. The tally survives the
        // cure at the end of each round.
        ASSERT_EQ(work.m_nPara, std::max(100 - 2 * hit, 50));
        // Curing another condition reports false and must leave the paralysis alone, or the next
        // line would find nothing to cure.
        ASSERT_FALSE(work.InitCondition(GAME::CURE_FLAG_POISON));
        ASSERT_TRUE(work.InitCondition(GAME::CURE_FLAG_PARA));
    }
}

TEST_F(Fighter, TheCountdownKillsTheInvincibleButNotABoss) {
    CBChrWork& invincible = Dummy(10, {Ability::INVINCIBLE});
    CBChrWork& boss = Dummy(11, {Ability::BOSS});
    const int exp = invincible.m_sumExp;
    invincible.m_Prm.m_sumHP = -50;
    // INVINCIBLE turns a deadly blow into survival with 1 HP, even from -50.
    EXPECT_FALSE(invincible.CheckDead(nullptr, 450));
    EXPECT_EQ(invincible.GetHP(), 1);

    for (CBChrWork* work : {&invincible, &boss}) {
        work->SetCountDead(2);
        // The longer second count must not replace the running one: two steps still finish it.
        work->SetCountDead(100);
        work->ConditionFrame();
        work->ConditionFrame();
    }
    EXPECT_TRUE(invincible.IsDead());
    EXPECT_TRUE(invincible.IsUse());
    EXPECT_FALSE(boss.IsDead() || boss.IsCountDead());
    // The experience was noted before the death. The boss shrugged off its count, so the total
    // holds the one victim's share.
    EXPECT_EQ(BattleLib::GetAcqExp(), exp);
}

TEST_F(Fighter, TheDyingBonusComesOnceBelowAQuarter) {
    CBChrWork& work = Dummy(4, {Ability::DYING_HEAL});
    LoadDice({0});
    // 100 is exactly a quarter of the dummy's 400 and does not qualify. 99 gains 60 on a roll of
    // 0, and the same 99 gains nothing the second time.
    for (const auto& [before, after] : {std::pair{100, 100}, {99, 159}, {99, 99}}) {
        work.m_Prm.m_sumHP = before;
        work.DyingHeal();
        EXPECT_EQ(work.GetHP(), after);
    }
}

// Each step adds a stronger source and leaves the weaker ones in place, so a change in priority
// shows up as the wrong attack.
TEST_F(Fighter, TheAttackIsTheDragonsThenTheLimitThenTheEquipmentsThenItsOwn) {
    CBChrWork& work = Place(Kind::Fuguchiri, 4, {Ability::ICE_1, Ability::ICE_2, Ability::LIMIT});
    Ready(work);
    EXPECT_EQ(work.GetAttackMode(), Attack::ICE_5);
    work.m_Prm.m_Abi.Add(Ability::HEAL_STONE);
    EXPECT_EQ(work.GetAttackMode(), Attack::HEAL_STONE);
    Ready(work, true);
    EXPECT_EQ(work.GetAttackMode(), Attack::ABSOLUTE_ZERO);
    work.SummonBaha();
    EXPECT_EQ(work.GetAttackMode(), Attack::DRAGON_BREATH);
}

TEST_F(Fighter, CopyModeRepeatsTheLastAttackThatWasNoLimit) {
    CBChrWork& mimic = Place(Kind::Sarumin, 0);
    CBChrWork& knight = Place(Kind::Varuna, 1, {Ability::LIMIT});
    Dummy(14);
    Fight();
    mimic.SetManeMode();
    // In the second round the knight uses its limit, yet the mimic still repeats the slash from
    // the first.
    for (const bool limit : {false, true}) {
        Ready(knight, limit);
        ASSERT_TRUE(knight.SetAttack());
        Ready(mimic);
        ASSERT_TRUE(mimic.SetAttack());
        // A copied attack is stored in two parts: m_nAttack says that it is borrowed and
        // m_nAbiAttackKind holds the real one.
        EXPECT_EQ(mimic.m_nAttack, GAME::ATTACK_ESKILL);
        EXPECT_EQ(mimic.m_nAbiAttackKind, Attack::SWORD_SLASH);
    }
    EXPECT_FALSE(mimic.SetAttack());
}

TEST_F(Fighter, TheMimicCastsTheChosenMonstersAttackWithItsOwnUpgrades) {
    CBChrWork& mimic = Place(Kind::Sarumin, 0, {Ability::ICE_1});
    EXPECT_EQ(mimic.GetAttackMode(), Attack::LEARN_SKILL);
    PlayerLib::UseEnemySkill(Stat::WildFuguchiri);
    EXPECT_EQ(mimic.GetAttackMode(), GAME::ATTACK_ESKILL);
    // One ice upgrade of the mimic's own lifts the borrowed attack to ICE_4, just as two give
    // ICE_5 to the Fuguchiri above.
    EXPECT_EQ(mimic.m_nAbiAttackKind, Attack::ICE_4);
}

TEST_F(Fighter, OnlyAKillerWhoExaminesRecordsTheDrops) {
    // NONE has to come first, because the drop flag set by the EXAMINE pass would stay on.
    for (const int ability : {Ability::NONE, Ability::EXAMINE}) {
        CBChrWork& puyo = Dummy(14);
        puyo.m_Prm.m_sumHP = 0;
        ASSERT_TRUE(puyo.CheckDead(&Dummy(4, {ability}), 1));
        EXPECT_TRUE(PlayerLib::GetFlag(GAME::FLAG_MONSTER_START));
        EXPECT_EQ(PlayerLib::GetFlag(GAME::FLAG_ZITEM_START), ability == Ability::EXAMINE);
    }
}

TEST_F(Fighter, TheAttackBarRunsUpToTheStrikeAndThenEmpties) {
    CBChrWork& work = Dummy(4);
    work.InitAttack(Attack::SWORD_SLASH);
    const int strike = work.GetAttackFrame();
    // Keeps the division by strike valid and the points 1 and strike apart.
    ASSERT_GT(strike, 1);
    for (const auto& [step, bar] : {std::pair{0, 0}, {1, 12000 / strike}, {strike, 12000}, {strike + 1, 0}}) {
        work.m_nAttackPtr = step;
        EXPECT_EQ(work.GetAttackBarPos(), bar);
        // Reading the bar is also what updates m_bEndAttack: nothing but the step is set by hand
        // between two rounds.
        EXPECT_EQ(work.m_bEndAttack, step > strike);
    }
}

}  // namespace
