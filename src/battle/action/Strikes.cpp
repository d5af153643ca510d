/*
 * Carries out one attack code per call: RunStrike picks the case and hands the work to shared hit,
 * support and summoning functions or to the small helpers in front of it. Codes find their targets
 * in different ways: through the aim passed in, through the lock in m_pContTgt, through the number
 * in m_nRndAttackPos, along a row, or across a whole side. Those fields of self must therefore be
 * filled before the step that reads them. Several sounds and follow-up effects depend on whether
 * the strike returned a struck work.
 */
#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "battle/action/Area.h"
#include "battle/action/Bombs.h"
#include "battle/action/Codes.h"
#include "battle/action/Conditions.h"
#include "battle/action/Hit.h"
#include "battle/action/Special.h"
#include "battle/action/Support.h"
#include "battle/action/Targets.h"
#include "data/AbiTable.h"
#include "data/Kind.h"
#include "effect/EfcLib.h"
#include "effect/Effect.h"

namespace Action {
namespace {

using namespace GAME;
using DefLib::PlaySound;

constexpr int POW_WOOD = 30;
constexpr int POW_PUNCH = 30;

// Aims at the point in aim and ignores aim.target. A null result means that nobody was struck, and
// callers use it to hold back sounds and follow-ups.
CBChrWork* Strike(CBChrWork& self, const Aim& aim, int attribute, int effect = EFC_NONE, int power = POW_ATTACK) {
    return Attack(self, power, effect, attribute, aim.x, aim.y);
}

// A negative m_nRndAttackPos means that no cell was chosen. Otherwise the cell is searched at the
// moment of impact, so whoever stands there now is the target, even if someone else stood there
// when the cell was picked.
CBChrWork* OnDropCell(const CBChrWork& self) {
    return self.m_nRndAttackPos < 0 ? nullptr : BattleLib::SearchPosChr(self.m_nRndAttackPos);
}

// The sound comes before the search, so the fall is heard on an empty cell too.
void StrikeDropCell(CBChrWork& self, int power, int attribute, int sound = NO_SOUND) {
    if (sound != NO_SOUND) PlaySound(sound);
    if (CBChrWork* target = OnDropCell(self)) AttackDamage(self, target, power, attribute);
}

// The mark ends the breath that shows the attack.
void BreatheAlongRow(CBChrWork& self, int attribute) {
    // After a successful row attack the flag is left as it was; only a false result sets it.
    if (!AttackLine(self, POW_LINE, attribute)) self.SetFlag(Def::BCHR_REFLEX);
}

// The light shows at the aim even on a miss, while the sound and the single moon need a struck
// foe.
void HolySword(CBChrWork& self, const Aim& aim) {
    EfcLib::CreateAttackLight(aim.x, aim.y);
    CBChrWork* struck = Strike(self, aim, ATT_LIGHT);
    if (!struck) return;
    PlaySound(Def::SE_SWORD);
    BattleLib::CreateMoon(self, struck, 1);
}

// Light, wave and sound come whether or not the blow lands, because the result of Strike is not
// used here.
void AnimaStrike(CBChrWork& self, const Aim& aim) {
    EfcLib::CreateAttackLight(aim.x, aim.y);
    EffectAnimaWave(self);
    Strike(self, aim, ATT_LIGHT, EFC_PHOTON, POW_ANIMA);
    PlaySound(Def::SE_FLARE);
}

// The splash is placed by the struck work, not by the aim, and so needs a hit. It is shifted 20 to
// the left of the point that Within gives.
void WaterGun(CBChrWork& self, const Aim& aim) {
    const CBChrWork* struck = Strike(self, aim, ATT_WATER);
    if (!struck) return;
    PlaySound(Def::SE_MGUN);
    const auto [x, y] = Effect::Within(*struck, 15, 30);
    Effect::Spawn(Kind::WaterSplash, x - 20, y);
}

// Tries the poison first and then strikes at the same point. The blow's result is returned, not
// the poison's, so that ATKCODE_POISON_PARA can pass the struck work on to AttackPara.
CBChrWork* PoisonBite(CBChrWork& self, const Aim& aim, int effect) {
    AttackPoison(self, effect, RATIO_POISON, aim.x, aim.y);
    return Strike(self, aim, ATT_NORMAL, EFC_NONE, POW_POISON);
}

void JudgementBolt(CBChrWork& self, CBChrWork* target) {
    AttackThunder(self, target, POW_ATTACK);
    // Asked after the bolt, so a target that the bolt has killed draws no follow-up.
    if (IsAlive(target) && self.GetAbility(AbiTable::K_UNI3) > 0) BattleLib::CreateMararagan(self, target);
}

void Flare(CBChrWork& self, const Aim& aim) {
    const CBChrWork* target = AttAttack(self, MAX_DAMAGE, EFC_FIRE, ATT_FIRE, aim.x, aim.y);
    // Uses the struck work's own position, which can differ from the aim.
    if (target) EfcLib::Create(EFC_FLARE, target->m_nXPos, target->m_nYPos, &self);
}

// Replaces the lock with the work that AttackCont returns, so after a miss self has no locked
// target left. K_LGT2 selects the power, while the value of K_LGT1 is itself the number of moons:
// at 2, CreateMoon is asked for two.
void Photon(CBChrWork& self) {
    self.m_pContTgt = AttackCont(self, self.GetAbility(AbiTable::K_LGT2) > 0 ? POW_PAIN : POW_PHOTON, ATT_LIGHT);
    const int moons = self.GetAbility(AbiTable::K_LGT1);
    if (self.m_pContTgt && moons > 0) BattleLib::CreateMoon(self, self.m_pContTgt, moons);
}

// The damage comes first, and Key is tried only on a target that survives it. The attack sound
// plays if the target died or Key failed; when Key succeeds, no sound is played here.
void FallingKey(CBChrWork& self) {
    CBChrWork* target = OnDropCell(self);
    if (!IsHittable(target)) return;
    AttackDamage(self, target, POW_KEY, ATT_NORMAL);
    if (target->IsDead() || !Key(self, target, RATIO_MAX)) PlaySound(Def::SE_ATTACK);
}

void LearnSkill(CBChrWork& self) {
    if (AttackMimic(self)) {
        EfcLib::Create(EFC_MIMIC, self.m_nXPos, self.m_nYPos, &self);
    } else {
        self.DrawFont(Def::IMG_BTLFONT_MISS);
    }
}

// Here m_nRndAttackPos holds a work number, not a cell as in OnDropCell. The result tells only
// whether such a work was found, not whether Revive did anything to it.
bool ReviveChosen(CBChrWork& self, int power) {
    CBChrWork* fallen = WorkInSlot(self.m_nRndAttackPos);
    if (fallen) Revive(self, *fallen, power);
    return fallen != nullptr;
}

}  // namespace

// Runs a single step. A code without a case ends in the default and does nothing, so a new code
// needs its own case here before it has any effect.
void RunStrike(CBChrWork& self, int code, const Aim& aim) {
    // Taken before the switch, so that a case which strikes and then adds a condition affects the
    // same target, even if self's lock changes in between.
    CBChrWork* const locked = self.m_pContTgt;
    switch (code) {
        // On the target of the step.
        case ATKCODE_ATTACK:
            if (Strike(self, aim, ATT_NORMAL, EFC_ATTACK)) PlaySound(Def::SE_ATTACK);
            break;
        case ATKCODE_SWORD:
            if (Strike(self, aim, ATT_NORMAL, EFC_ATTACK)) PlaySound(Def::SE_SWORD);
            break;
        case ATKCODE_GUN:
            // The shot is heard whether or not it hits, unlike the two blows above.
            Strike(self, aim, ATT_NORMAL, EFC_GUN);
            PlaySound(Def::SE_GUN);
            break;
        case ATKCODE_ATTACK_WATER: Strike(self, aim, ATT_WATER); break;
        case ATKCODE_SILF_AIR_A: Strike(self, aim, ATT_WIND); break;
        case ATKCODE_SWORD_LIGHT: HolySword(self, aim); break;
        case ATKCODE_ANIMA_A: AnimaStrike(self, aim); break;
        case ATKCODE_AZALIMIT_A: WaterGun(self, aim); break;
        case ATKCODE_FIRE: AttackFire(self, aim.x, aim.y); break;
        // Passes the aimed work itself; most neighbours here pass the aim's point.
        case ATKCODE_THUNDER1_A: JudgementBolt(self, aim.target); break;
        case ATKCODE_SARA_LIMIT_A: Flare(self, aim); break;
        case ATKCODE_PARA: AttackNonet(self); break;
        case ATKCODE_ABSORB2: AttackAbsorb(self); break;
        case ATKCODE_HEBINA_A: CreateHebinaShot(self, aim.x, aim.y); break;
        case ATKCODE_POISON: PoisonBite(self, aim, EFC_POISON); break;
        case ATKCODE_POISON_PARA:
            AttackPara(self, PoisonBite(self, aim, EFC_POISON_S), EFC_PARA_S, RATIO_MORU_PARA);
            break;
        case ATKCODE_ST_POISON_A:
            // Brings only the condition, without a blow. The ratio comes from GetStonePower and
            // replaces the fixed RATIO_POISON of the bite.
            AttackPoison(self, EFC_POISON, self.GetStonePower(RATIO_STONE_POISON, STONE_MUL_CONDITION), aim.x, aim.y);
            break;

        // On the locked target.
        case ATKCODE_ICE_ATTACK:
            // Has to be asked before the blow: after a killing hit the target would no longer
            // count as alive and the sound would be lost.
            if (IsAlive(locked)) PlaySound(Def::SE_ATTACK);
            AttackCont(self, POW_ICE, ATT_ICE);
            break;
        case ATKCODE_SWORD1_A: AttackCont(self, POW_NARAKU_SW, ATT_NORMAL); break;
        case ATKCODE_SWORD2_A:
            AttackCont(self, POW_HAKI_SW, ATT_NORMAL);
            // Follows the damage and uses the target captured at the start, not whatever self's
            // lock says by now.
            AttackIfu(self, locked, /*reflect=*/true);
            break;
        case ATKCODE_SWORD3_A:
            AttackCont(self, POW_JYU_SW, ATT_NORMAL);
            // GetTarget is asked after the blow and with ATT_DEATH, so the death part gets a
            // target check of its own.
            AttackDeathSword(self, GetTarget(self, locked, ATT_DEATH));
            break;
        case ATKCODE_SWORD4_A: AttackCont(self, POW_LIGHT_SW, ATT_LIGHT); break;
        case ATKCODE_WOOD_A:
            AttackCont(self, POW_WOOD, ATT_NORMAL);
            // Plays even when nobody was struck, whereas the punch below needs a hit.
            PlaySound(Def::SE_STAB);
            break;
        case ATKCODE_PUNCH_A:
            if (AttackCont(self, POW_PUNCH, ATT_NORMAL)) PlaySound(Def::SE_ATTACK);
            break;
        case ATKCODE_ST_METEOR_A:
            // With no lock the condition stops at its first part, and no attack is made.
            if (locked && AttackCont(self, self.GetStonePower(POW_STONE_METEOR, STONE_MUL_ATTACK), ATT_NORMAL)) {
                PlaySound(Def::SE_ATTACK);
            }
            break;
        case ATKCODE_ST_PARA_A:
            AttackPara(self, locked, EFC_NONE, self.GetStonePower(RATIO_STONE_PARA, STONE_MUL_CONDITION));
            break;
        case ATKCODE_PHOTON_A: Photon(self); break;
        case ATKCODE_ABSOLUTE_A: AttackFreeze(self, locked, POW_ABSOLUTE, ATT_ICE, RATIO_FREEZE_ALL); break;
        case ATKCODE_DEATH_A: AttackDeath(self, locked); break;
        case ATKCODE_MIMIC2: LearnSkill(self); break;
        case ATKCODE_KINOKO_A: AttackKinoko(self, locked, COUNTDEAD_FRAME); break;
        case ATKCODE_FISH_LIMIT_A: AttackFishLimit(self, locked); break;
        case ATKCODE_LMT_MUSH_A:
            if (IsHittable(locked)) locked->CountDeadCount();
            break;
        case ATKCODE_SARU_LIMIT_A:
            // Chooses a fresh target and ignores the captured lock. Storing it in self lets a
            // later step find the same one.
            self.m_pContTgt = SearchPoisonTarget(self);
            BattleLib::CreatePoisonLimit(self, self.m_pContTgt);
            break;

        // The five curses. Each step shows the effect of the curse that comes next.
        case ATKCODE_MORU_LIMIT_1:
            // For example, this step poisons but already shows the snow for the freeze in step 2.
            // The effects appear at the aim, while the curses go to the locked target. Step 5 has
            // no successor and shows nothing of its own here.
            EfcLib::Create(EFC_SNOW, aim.x, aim.y, &self);
            Poison(self, locked, RATIO_POISON);
            break;
        case ATKCODE_MORU_LIMIT_2:
            EfcLib::Create(EFC_PARA, aim.x, aim.y, &self);
            Freeze(self, locked, RATIO_FREEZE_CHO);
            break;
        case ATKCODE_MORU_LIMIT_3:
            // The two yarns lie on opposite sides of the aim: for an aim at 200, 100 they are
            // created at 170, 80 and 230, 120.
            BattleLib::CreateYarn(0, aim.x - 30, aim.y - 20);
            BattleLib::CreateYarn(1, aim.x + 30, aim.y + 20);
            Para(self, locked, RATIO_A_PARA);
            break;
        case ATKCODE_MORU_LIMIT_4:
            EfcLib::Create(EFC_DEATH, aim.x, aim.y, &self);
            AttackYarn(locked, EFC_NONE, RATIO_YARN);
            break;
        case ATKCODE_MORU_LIMIT_5: Death(self, locked, RATIO_DEATH); break;

        // On the drop cell.
        case ATKCODE_SMETEOR2:
            // The size of the melon changes only the power; attribute and sound stay the same.
            StrikeDropCell(self, self.IsLSuika() ? POW_SMETEORL : POW_SMETEOR, ATT_SUIKA, Def::SE_DROP);
            break;
        case ATKCODE_MONKEY2: StrikeDropCell(self, POW_MONKEY, ATT_NORMAL, Def::SE_DROP); break;
        case ATKCODE_MELON_A: StrikeDropCell(self, POW_DEFAULT, ATT_NORMAL, Def::SE_DROP); break;
        case ATKCODE_FISH_A: StrikeDropCell(self, POW_DEFAULT, ATT_WATER, Def::SE_DROP); break;
        // This code and the board below pass no sound, so StrikeDropCell stays silent for them.
        case ATKCODE_AZARE2: StrikeDropCell(self, POW_AZARE, ATT_WATER); break;
        case ATKCODE_BOARD_A: StrikeDropCell(self, POW_BOARD, ATT_NORMAL); break;
        case ATKCODE_KEY2: FallingKey(self); break;
        // On an empty cell OnDropCell gives null, and that goes straight to AttackThunder, which
        // has to accept it. The next code differs only in its power.
        case ATKCODE_LIGHTNING_A: AttackThunder(self, OnDropCell(self), POW_DRUID); break;
        case ATKCODE_LIGHTNING_LA: AttackThunder(self, OnDropCell(self), POW_LMT_THUNDER); break;

        // On the attack row.
        case ATKCODE_ATTACK_LINE: AttackLine(self, POW_LINE, ATT_NORMAL); break;
        case ATKCODE_PARALINE_A: AttackLine(self, POW_LINE, ATT_NORMAL, LineExtra::Paralysis); break;
        case ATKCODE_HELLLINE_A: AttackLine(self, POW_LINE, ATT_NORMAL, LineExtra::Slow); break;
        case ATKCODE_DARK2: BreatheAlongRow(self, ATT_DARK); break;
        case ATKCODE_ICE_BREATH_A: BreatheAlongRow(self, ATT_ICE); break;

        // On all foes, or on several.
        case ATKCODE_ALL_FIRE: AttackAll(self, POW_ALL, ATT_FIRE, Def::SE_ATTACK); break;
        case ATKCODE_ALL_WIND: AttackAll(self, POW_ALL, ATT_WIND, Def::SE_ATTACK); break;
        case ATKCODE_ALL_WATER: AttackAll(self, POW_ALL, ATT_WATER, Def::SE_ATTACK); break;
        case ATKCODE_FIRE_ALL_A: AttackAll(self, POW_ALL_FIRE, ATT_FIRE, Def::SE_ATTACK); break;
        case ATKCODE_THUNDER2: AttackAll(self, POW_THUNDER, ATT_THUNDER, Def::SE_ATTACK); break;
        case ATKCODE_ITRIP_A: AttackAll(self, POW_DEFAULT, ATT_DARK, Def::SE_ATTACK); break;
        case ATKCODE_IRONLIMIT_A: AttackAll(self, POW_ALL, ATT_NORMAL); break;
        case ATKCODE_SALA_LMT_A: AttackAll(self, POW_SALA, ATT_FIRE); break;
        case ATKCODE_ST_SPARK_A:
            AttackAll(self, self.GetStonePower(POW_STONE_SPARK, STONE_MUL_ATTACK), ATT_FIRE, Def::SE_ATTACK);
            break;
        case ATKCODE_HADO2:
            // K_PAWV changes the attribute of the wave, not its power.
            AttackFrontAll(self, POW_HADO, self.GetAbility(AbiTable::K_PAWV) > 0 ? ATT_THUNDER : ATT_NORMAL);
            break;
        // m_nWork3 serves as a counter in other actions; here it is an argument and must hold its
        // value before this step runs.
        case ATKCODE_ISSEN_A: AttackIssen(self, static_cast<int>(self.m_nWork3)); break;
        case ATKCODE_HELL_A: AttackHell(self); break;
        case ATKCODE_SUICIDE_A: AttackSuicide(self, POW_SUICIDE); break;
        case ATKCODE_LIMIT_SUICIDE: AttackSuicide(self, POW_LMT_SUICIDE); break;
        case ATKCODE_POISON_ALL2: AttackPoisonAll(self, RATIO_POISON_ALL, /*knockBack=*/true); break;
        case ATKCODE_PARA_ALL_A: AttackParaAll(self, RATIO_PARA_ALL); break;
        case ATKCODE_DEATH_ALL_A: DeathAll(self, RATIO_DEATH_GHOST); break;
        case ATKCODE_TUBO_LIMIT_A:
            // Three separate passes over the foes, with death first. The poison is passed without
            // the knock-back that ATKCODE_POISON_ALL2 asks for.
            DeathAll(self, RATIO_DEATH_ALL);
            AttackPoisonAll(self, RATIO_POISON_ALL, /*knockBack=*/false);
            AttackParaAll(self, RATIO_PARA_ALL);
            break;
        case ATKCODE_DOKU_LIMIT_A: AttackPoisonBreak(self); break;
        case ATKCODE_SILF_LIMIT_A: SlowAll(self); break;
        case ATKCODE_WOOD_LIMIT_A: AttackWoodLimit(self); break;
        case ATKCODE_KINO_LIMIT_A: InvokeKinokoLimit(self); break;
        case ATKCODE_BUTA_A:
        case ATKCODE_DAMA_A:
        case ATKCODE_TUBO_A:
        // Four codes share this attack. The code itself is not passed on, so any difference
        // between them has to come from self.
        case ATKCODE_WHITE_A: AttackButa(self); break;

        // Heals and revivals.
        case ATKCODE_HEAL: AttackHeal(self, nullptr, POW_HEAL_MANA, /*cureExtras=*/true, EFC_HEAL_L); break;
        case ATKCODE_ST_HEAL_A:
            // The null target lets AttackHeal choose one through SearchHealTarget. With cureExtras
            // off, the extras of K_MAG1 to K_MAG3 are left out, but K_MAG4 still raises the
            // amount.
            AttackHeal(self, nullptr, self.GetStonePower(POW_HEAL_STONE, STONE_MUL_HEAL), /*cureExtras=*/false,
                       EFC_HEAL_L);
            break;
        case ATKCODE_HEALALL: AttackHealAll(self, POW_HEAL_ALL); break;
        case ATKCODE_ST_WIZE_A: AttackHealAll(self, self.GetStonePower(POW_HEAL_WIZE, STONE_MUL_HEAL)); break;
        case ATKCODE_KEARU2: KearugaAttack(self); break;
        case ATKCODE_ST_CURE_A: AttackCure(self); break;
        case ATKCODE_SONG_A: AttackSong_Attack(self); break;
        case ATKCODE_MAKA_LIMIT_A: ReviveChosen(self, POW_HEAL_MAKA); break;
        case ATKCODE_ST_REVIVE_A:
            // The word appears only if the number leads to no work; when Revive itself returns
            // early, nothing is shown.
            if (!ReviveChosen(self, self.GetReviveStonePower())) self.DrawFont(Def::IMG_BTLFONT_MISS);
            break;
        case ATKCODE_MANA_LIMIT_A:
            // Here the lock is expected to point at a fallen work. A living one is left alone,
            // although Revive would heal it.
            if (locked && locked->IsDead()) {
                Revive(self, *locked, POW_HEAL_MANA);
                self.m_nWork1 = 1;  // lets the light outlast a knock-back
            }
            break;

        // Shields, buffs and changes of form.
        case ATKCODE_DANGO: AttackDango(self); break;
        case ATKCODE_DANG_LIMIT_A: AttackDangoAll(self); break;
        case ATKCODE_SPEED: AttackSpeed(self); break;
        case ATKCODE_REFREX: AttackReflex(self); break;
        case ATKCODE_THCOUNT_A: AttackThCounter(self); break;
        case ATKCODE_ST_STONE_A: AttackIron(self); break;
        case ATKCODE_ST_BRAVE_A: AttackBraveAll(self, self.GetStonePower(RATIO_BRAVE, STONE_MUL_SUPPORT)); break;
        case ATKCODE_SUI_LIMIT_A: self.SummonBaha(); break;
        case ATKCODE_VALC_LIMIT_A:
            // The length passes through CalcConditionFrame instead of being used as it stands.
            self.SetDouble(BattleLib::CalcConditionFrame(FRAME_DOUBLE));
            EfcLib::Create(EFC_DOUBLE, self.m_nXPos, self.m_nYPos);
            break;
        case ATKCODE_MIN_LIMIT_A:
            self.SetManeMode();
            EfcLib::Create(EFC_LMT_MANE, self.m_nXPos, self.m_nYPos, &self);
            break;

        // Reinforcements, shots and breaths.
        case ATKCODE_DAMA_LIMIT_A: CreateDamaLimit(); break;
        case ATKCODE_BIGROCK_L_A: CreateRockLimit(self); break;
        case ATKCODE_DEVIL_LIMIT_A: CreateDevilLimit(self); break;
        case ATKCODE_BIGROCK_A: CreateRockShot(self); break;
        case ATKCODE_BREATH: EfcLib::CreateBreath(self); break;
        case ATKCODE_BLACK_A: CreateBlackBreath(self); break;
        case ATKCODE_BAHA_A: CreateBahaParent(self); break;

        default: break;
    }
}

}  // namespace Action
