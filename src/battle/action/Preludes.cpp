/*
 * Runs the opening codes of an attack script, which show effects and prepare the strikes of later
 * steps. RunPrelude picks the case, and what a later step needs is left in self: m_pContTgt holds
 * what was locked, m_nRndAttackPos a chosen cell or a slot, m_nWork1 a place or a mark. These
 * fields are shared between the codes, so one prelude can overwrite what another left. A helper
 * here whose search finds nobody stores null or -1 over the old value. Some codes act at once
 * instead, by throwing, healing or raising a shield.
 */
#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "battle/action/Area.h"
#include "battle/action/Bombs.h"
#include "battle/action/Codes.h"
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

// CreateTuboShot goes through the table from the front, so the order decides which pots a short
// throw contains.
constexpr int TUBO_BPRM_TABLE[] = {Kind::PoisonPotBomb, Kind::ParalysisPotBomb, Kind::DeathPotBomb};
constexpr int WHITE_BPRM_TABLE[] = {Kind::DeathPotBomb};

CBChrWork* ShowOn(CBChrWork& self, const CBChrWork& chr, int effect) {
    // The caster goes along as the effect's parent, by which RemoveOwnDeathEffect can later tell
    // its own effect from another's.
    return EfcLib::Create(effect, chr.m_nXPos, chr.m_nYPos, &self);
}

CBChrWork* ShowOverFoes(CBChrWork& self, int effect) {
    return EfcLib::Create(effect, BattleLib::GetEnemyCenterX(self), BattleLib::GetEnemyCenterY(self), &self);
}

CBChrWork* LockAndShow(CBChrWork& self, const Aim& aim, int effect) {
    // Stored even when null, so that AttackCont cannot hit a target left over from an earlier
    // action; the effect then plays where the row was last hit.
    self.m_pContTgt = aim.target;
    return EfcLib::Create(effect, aim.x, aim.y, &self);
}

void LockAndShow(CBChrWork& self, CBChrWork* found, int effect) {
    // Here a failed search shows nothing, as there is no point to fall back on, but it does clear
    // the old lock.
    self.m_pContTgt = found;
    if (found) ShowOn(self, *found, effect);
}

int PickDropCell(CBChrWork& self) {
    // Kept for the strike that follows, which has to hit the cell the thing was seen to fall on.
    self.m_nRndAttackPos = self.GetRandomDropTarget();
    return self.m_nRndAttackPos;
}

void ThrowCutter(CBChrWork& self, Effect::CutterKind variant) {
    BattleLib::CreateCutter(self, self.GetTargetLine(), variant);
    PlaySound(Def::SE_CUTTER);
}

void RaiseWave(CBChrWork& self) {
    const int x = BattleLib::GetEnemyCenterX(self) + Effect::Spread(30);
    const int y = BattleLib::GetEnemyCenterY(self) + Effect::Spread(20);
    EfcLib::Create(EFC_WATER, x, y, &self);
}

void CastPhoton(CBChrWork& self, const Aim& aim) {
    CBChrWork* photon = LockAndShow(self, aim, EFC_PHOTON);
    PlaySound(Def::SE_LIGHT);
    if (photon && self.GetAbility(AbiTable::K_LGT2) > 0) photon->m_nWork1 = 1;  // larger waves
}

void CastDeath(CBChrWork& self, const Aim& aim) {
    const CBChrWork* effect = LockAndShow(self, aim, EFC_DEATH);
    // The effect's slot is kept so that AttackDeath can remove it if the spell comes back; -1
    // stands for no effect.
    self.m_nRndAttackPos = effect ? effect->m_nWorkNo : -1;
}

void CastMimic(CBChrWork& self, const Aim& aim) {
    self.m_pContTgt = aim.target;
    if (!EfcLib::CreateMimic(self, aim.target)) self.DrawFont(Def::IMG_BTLFONT_MISS);
}

void DropMelon(CBChrWork& self) {
    // Aims at the cell of a foe found now, where the other drops take one from
    // GetRandomDropTarget. With no foe nothing falls, and -1 marks that no cell was chosen.
    const CBChrWork* foe = SearchRandomTarget(self);
    self.m_nRndAttackPos = foe ? foe->m_nBtlPos : -1;
    if (foe) EfcLib::CreateMelon(self, foe->m_nBtlPos);
}

void DropMonkey(CBChrWork& self) {
    // Drawn in a statement of its own, since C++ leaves the order of arguments open and the last
    // one is random as well.
    const int cell = PickDropCell(self);
    EfcLib::CreateSMeteor(self, Kind::FallingMonkey, cell, DefLib::Rand(18));
}

void DropLightning(CBChrWork& self) {
    // Picked once for both coordinates; two calls could give the x of one cell and the y of
    // another.
    const int cell = PickDropCell(self);
    EfcLib::Create(EFC_THUNDER, BattleLib::GetBattleXPos(cell), BattleLib::GetBattleYPos(cell), &self);
}

// The gunner follows the script by its own count.
void SummonGunner(CBChrWork& self) {
    const int y = BattleLib::GetLineYPos(self.GetTargetLine());
    CBChrWork* gunner = EfcLib::Create(EFC_AZA_LIMIT, Def::GAME_HALFW - 100, y, &self);
    if (gunner) gunner->m_nCount = self.m_nAttackPtr;
}

void ShowReviveLight(CBChrWork& self, CBChrWork& fallen) {
    CBChrWork* light = ShowOn(self, fallen, EFC_REVIVE);
    if (!light) return;
    light->m_nScale = 250;
    // The light is told whom it shines on through its own lock, not the attacker's.
    light->m_pContTgt = &fallen;
}

void PrepareRevival(CBChrWork& self) {
    CBChrWork* fallen = SearchReviveTarget(self);
    // Holds the slot of the fallen here, not a cell as after the drops.
    self.m_nRndAttackPos = fallen ? fallen->m_nWorkNo : -1;
    if (fallen) ShowReviveLight(self, *fallen);
}

// With nobody to revive, the miracle is a strong heal, and comes at once.
void PrepareMiracle(CBChrWork& self) {
    self.m_pContTgt = SearchReviveTarget(self);
    if (self.m_pContTgt) {
        self.m_nWork1 = 0;  // tells the light that the revival is still to come
        ShowReviveLight(self, *self.m_pContTgt);
        return;
    }
    // The lock has to be set first, because the heal on the next line reads its target from it.
    // SearchHealTarget gives a reference, so there is someone to heal.
    LockAndShow(self, &SearchHealTarget(self), EFC_HEAL_SP);
    AttackHeal(self, self.m_pContTgt, POW_HEAL_MANA_L, /*cureExtras=*/true, EFC_NONE);
}

}  // namespace

// The caller fixes aim beforehand, and the cases that search or drop things ignore it. A code
// without a case falls to the default and changes nothing.
void RunPrelude(CBChrWork& self, int code, const Aim& aim) {
    switch (code) {
        // Openers and magic circles.
        case ATKCODE_INVOKE:
            BattleLib::CreateInvoke(self);
            PlaySound(Def::SE_MAGIC);
            break;
        case ATKCODE_MAHOJIN:
            // The same opening as ATKCODE_INVOKE with a circle added; the three circle codes below
            // bring neither the opening nor the sound.
            BattleLib::CreateInvoke(self);
            BattleLib::CreateMahojin(self, Kind::FireCircle);
            PlaySound(Def::SE_MAGIC);
            break;
        case ATKCODE_PARA_ALL_E: BattleLib::CreateMahojin(self, Kind::ParalysisCircle); break;
        case ATKCODE_TUBO_LIMIT_E: BattleLib::CreateMahojin(self, Kind::CurseCircle); break;
        case ATKCODE_DEATH_ALL_E: BattleLib::CreateMahojin(self, Kind::DeathCircle); break;

        // Effects over a whole side.
        case ATKCODE_WATER: RaiseWave(self); break;
        case ATKCODE_STORM: ShowOverFoes(self, EFC_STORM); break;
        case ATKCODE_THUNDER1: ShowOverFoes(self, EFC_LIGHTNING); break;
        case ATKCODE_DOKU_LIMIT_E: ShowOverFoes(self, EFC_PSN_LIMIT); break;
        case ATKCODE_SILF_LIMIT_E: ShowOverFoes(self, EFC_TIME); break;
        case ATKCODE_SALA_LMT_E: ShowOverFoes(self, EFC_LMT_SARA); break;
        case ATKCODE_ST_SPARK_E: ShowOverFoes(self, EFC_SPARK); break;
        case ATKCODE_FIRE_ALL_E:
            ShowOverFoes(self, EFC_FIRE_ALL);
            PlaySound(Def::SE_FIRE);
            break;
        case ATKCODE_ITRIP_E:
            if (CBChrWork* darkness = ShowOverFoes(self, EFC_ITRIP)) darkness->m_nScale = 10;
            break;
        case ATKCODE_KINO_LIMIT_E:
            BattleLib::CreateKinokoLimit(self);
            // InvokeKinokoLimit continues from this slot. Without the reset a value left by an
            // earlier action could make it pass over foes.
            self.m_nWork1 = self.OpposingSide().front().m_nWorkNo;
            break;
        case ATKCODE_ST_BRAVE_E:
            EfcLib::Create(EFC_BRAVE, BattleLib::GetPlayerCenterX(self), BattleLib::GetPlayerCenterY(self), &self);
            PlaySound(Def::SE_BRAVE);
            break;

        // Effects on the attacker.
        case ATKCODE_HADO1:
            ShowOn(self, self, EFC_HADO);
            if (self.GetAbility(AbiTable::K_PAWV) > 0) EfcLib::CreateParaRing(self);
            break;
        case ATKCODE_IRONLIMIT_E: ShowOn(self, self, EFC_HADO); break;
        case ATKCODE_POISON_ALL1: ShowOn(self, self, EFC_POISON_ALL); break;
        case ATKCODE_SARU_LIMIT_E: ShowOn(self, self, EFC_PSN_INVOKE); break;
        case ATKCODE_SUICIDE_E: EffectSuicide(self); break;
        case ATKCODE_SUI_LIMIT_E: EfcLib::CreateSummonSuika(self); break;
        case ATKCODE_SONG_INVOKE: BattleLib::CreateSongInvoke(self); break;
        case ATKCODE_TH_SHIELD1:
            EfcLib::Create(EFC_TH_SHIELD_INV, self.m_nDispX, self.m_nDispY, &self);
            PlaySound(Def::SE_SHELL);
            // The shield goes up together with its effect, not at a later strike code.
            AttackThunderShield(self);
            break;

        // Effects on the target.
        case ATKCODE_WPISTOL:
        case ATKCODE_SILF_AIR_E: EfcLib::Create(EFC_WPISTOL, aim.x, aim.y, &self); break;
        case ATKCODE_THUNDER1_E: EfcLib::Create(EFC_THUNDER, aim.x, aim.y, &self); break;

        // Locks on the target.
        case ATKCODE_ICE: LockAndShow(self, aim, EFC_ICE); break;
        case ATKCODE_SWORD1_E: LockAndShow(self, aim, EFC_NARAKU_SW); break;
        case ATKCODE_SWORD2_E: LockAndShow(self, aim, EFC_HAKI_SW); break;
        case ATKCODE_SWORD3_E: LockAndShow(self, aim, EFC_JYU_SW); break;
        case ATKCODE_SWORD4_E: LockAndShow(self, aim, EFC_LIGHT_SW); break;
        case ATKCODE_ABSOLUTE_E: LockAndShow(self, aim, EFC_ABSOLUTE); break;
        // The shift of 30 moves the effect alone; the lock is on the same target.
        case ATKCODE_PUNCH_E: LockAndShow(self, {aim.target, aim.x + 30, aim.y}, EFC_PUNCH); break;
        case ATKCODE_PHOTON_E: CastPhoton(self, aim); break;
        case ATKCODE_DEATH_E: CastDeath(self, aim); break;
        case ATKCODE_MIMIC1: CastMimic(self, aim); break;
        case ATKCODE_MORU_LIMIT_E:
            LockAndShow(self, aim, EFC_CHOBE);
            EfcLib::Create(EFC_PSN_INVOKE, aim.x, aim.y, &self);
            break;
        case ATKCODE_WOOD_E:
            self.m_pContTgt = aim.target;
            EfcLib::CreateWood(self, aim.x, aim.y);
            break;
        case ATKCODE_ST_METEOR_E:
            self.m_pContTgt = aim.target;
            EfcLib::CreateUltima(self, aim.x, aim.y);
            break;
        case ATKCODE_ST_PARA_E:
            self.m_pContTgt = aim.target;
            // Unlike LockAndShow with an aim, this leaves the effect out when there is no target.
            if (aim.target) EfcLib::Create(EFC_PARA, aim.x, aim.y);
            break;

        // Searches.
        case ATKCODE_KEARU1: LockAndShow(self, &SearchHealTarget(self), EFC_HEAL_SP); break;
        case ATKCODE_KINOKO_E: LockAndShow(self, SearchKinokoTarget(self), EFC_COUNT_DEATH); break;
        case ATKCODE_LMT_MUSH_E: LockAndShow(self, SearchKinokoLimitTarget(self), EFC_LMT_CDEATH); break;
        case ATKCODE_FISH_LIMIT_E: LockAndShow(self, SearchRandomTarget(self), EFC_HAKI); break;
        case ATKCODE_SONG_E: AttackSong_Effect(self); break;
        case ATKCODE_MANA_LIMIT_E: PrepareMiracle(self); break;
        case ATKCODE_ST_REVIVE_E:
        case ATKCODE_MAKA_LIMIT_E: PrepareRevival(self); break;

        // Things dropped on a cell; the strike hits whoever stands there by then.
        case ATKCODE_SMETEOR1:
            EfcLib::CreateSMeteor(self, self.IsLSuika() ? Kind::LargeMelonMeteor : Kind::MelonMeteor,
                                  PickDropCell(self), 0);
            break;
        case ATKCODE_MONKEY1: DropMonkey(self); break;
        case ATKCODE_MELON_E: DropMelon(self); break;
        case ATKCODE_LIGHTNING_E: DropLightning(self); break;
        case ATKCODE_KEY1: EfcLib::CreateKey(self, PickDropCell(self)); break;
        case ATKCODE_BOARD_E: EfcLib::CreateMagicBoard(self, PickDropCell(self)); break;
        case ATKCODE_FISH_E: EfcLib::CreateFish(self, PickDropCell(self)); break;
        case ATKCODE_AZARE1:
            EfcLib::CreateAzare(self, PickDropCell(self));
            PlaySound(Def::SE_WATER);
            break;

        // Along the attack row.
        case ATKCODE_CUTTER: ThrowCutter(self, Effect::WIND_CUTTER); break;
        case ATKCODE_PARALINE_E: ThrowCutter(self, Effect::PARALYSIS_CUTTER); break;
        case ATKCODE_HELLLINE_E: ThrowCutter(self, Effect::YARN_CUTTER); break;
        // What is locked here is the breath effect, not a foe; the ice breath keeps no such link.
        case ATKCODE_DARK1: self.m_pContTgt = EfcLib::CreateDark(self, self.GetTargetLine(), Kind::DarkBreath); break;
        case ATKCODE_ICE_BREATH_E: EfcLib::CreateDark(self, self.GetTargetLine(), Kind::IceBreath); break;
        case ATKCODE_AZALIMIT_E: SummonGunner(self); break;

        // Throws.
        case ATKCODE_BUTA_E: CreateButaShot(self, Kind::PigBomb, 3); break;
        case ATKCODE_DAMA_E: CreateButaShot(self, Kind::MonkeyBomb, 1); break;
        case ATKCODE_TUBO_E:
            // An ability value of 0 gives a poison and a paralysis pot; from 1 on the death pot
            // joins, and a fourth pot starts the table again.
            CreateTuboShot(self, TUBO_BPRM_TABLE, 2 + self.GetAbility(AbiTable::K_TUBO), /*oneEach=*/false);
            break;
        case ATKCODE_WHITE_E:
            // With oneEach the foes limit the throw: an ability value of 2 asks for three pots,
            // but two foes get one each.
            CreateTuboShot(self, WHITE_BPRM_TABLE, 1 + self.GetAbility(AbiTable::K_TUBO), /*oneEach=*/true);
            break;
        case ATKCODE_KEY_LIMIT_E:
            // Two calls make a double throw under a single sound.
            CreateKeyLimit(self);
            CreateKeyLimit(self);
            PlaySound(Def::SE_STAB);
            break;

        // Summons, and effects that strike by themselves.
        case ATKCODE_BRIS_LIMIT_E: StartBrisLimit(self); break;
        case ATKCODE_FUGU_E: EfcLib::CreateFuguLimit(self); break;
        case ATKCODE_LASER1: EfcLib::CreateBreath(self); break;
        case ATKCODE_LIMIT_AIRD_E: CreateAirdLimit(self); break;
        case ATKCODE_ANCI_E: CreateAnciAttack(self); break;
        case ATKCODE_ANCI_LIMIT_E: CreateAnciLimit(self); break;
        case ATKCODE_ISSEN_E: self.m_nWork3 = CreateIssen(self); break;
        case ATKCODE_ANIMA_1: CreateAnima(self); break;
        case ATKCODE_ANIMA_2: DismissAnima(self); break;
        // Damage turns blows away while this flag is set, so clearing it makes the attacker
        // vulnerable again.
        case ATKCODE_ANIMA_3: self.m_bSummonInv = false; break;
        case ATKCODE_RUNAWAY: AttackRunaway(self); break;

        default: break;
    }
}

}  // namespace Action
