/*
 * Carries out the helpful actions of a battle: heals, cures, revivals, songs, shields and boosts.
 * The heals meet in ShowAndHeal, which shows the number and then applies it. A song takes two
 * steps that share m_pContTgt and m_pSongTgt: AttackSong_Effect must choose the listeners before
 * AttackSong_Attack heals them and then either repeats the verse or ends the attack. Strength,
 * duration and extras depend on the abilities of the one who acts, not on the receiver's.
 */
#include "battle/action/Support.h"

#include <algorithm>
#include <vector>

#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "battle/action/Targets.h"
#include "data/AbiTable.h"
#include "data/EventFlag.h"
#include "data/Kind.h"
#include "effect/EfcLib.h"
#include "player/PlayerLib.h"

namespace Action {
namespace {

using namespace GAME;
using DefLib::PlaySound;

// SongContinue stores 5, one less, and the advance of the running step then makes it 6.
constexpr int SONG_VERSE_STEP = 6;
constexpr int SONG_NOTES = 5;

// The number takes the amount with its sign turned, so a heal of 120 is passed as -120, while Heal
// gets the plain 120.
void ShowAndHeal(CBChrWork& target, int amount) {
    BattleLib::CreateDamageNumber(target.m_nWorkNo, -amount, target.m_nXPos, target.m_nYPos + DMGFIG_YPOS,
                                  RATIO_DEFAULT, target.m_nDmgCount, DMGFIGMODE_NORMAL, /*withRatio=*/false);
    target.Heal(amount);
}

void AttackHealMana(const CBChrWork& self, CBChrWork& target) {
    if (self.GetAbility(AbiTable::K_MAG1) > 0 && target.IsPoison()) target.ResetPoison();
    if (self.GetAbility(AbiTable::K_MAG2) > 0) target.ResetPara();
    if (self.GetAbility(AbiTable::K_MAG3) > 0) target.SetReje(BattleLib::CalcConditionFrame(FRAME_REJE));
}

// Both pointers are written on every call, so no listener is left over from an earlier verse. The
// second needs K_SGSP and at least two allies in the shuffled list.
void GetSongTarget(CBChrWork& self) {
    const std::vector<CBChrWork*> audience = ShuffledAllies(self);
    self.m_pContTgt = audience.empty() ? nullptr : audience[0];
    self.m_pSongTgt = self.GetAbility(AbiTable::K_SGSP) > 0 && audience.size() >= 2 ? audience[1] : nullptr;
}

void AttackSong(const CBChrWork& self, CBChrWork& target) {
    if (!BattleLib::IsBattle()) return;
    ShowAndHeal(target, self.CalcHeal(POW_HEAL_SONG));
    if (self.GetAbility(AbiTable::K_SNG1) > 0) target.SetWind(POW_SPEED_SONG, /*showWord=*/false);
    if (self.GetAbility(AbiTable::K_SNG2) > 0) target.ResetPara();
    if (self.GetAbility(AbiTable::K_SNG3) > 0) target.SetSongReflex(FRAME_SONG_REFREX);
    if (self.GetAbility(AbiTable::K_SNG4) > 0) target.ResetFreeze();
}

// The check for a getaway stops only a singer on the player's side; the result screen and punch
// mode stop either side.
void SongContinue(CBChrWork& self) {
    if ((self.IsPlayer() && BattleLib::IsRunawaySong()) || BattleLib::IsResult() || BattleLib::IsPunchMode()) {
        self.EndAttack();
    } else {
        self.m_nAttackPtr = SONG_VERSE_STEP - 1;  // the running step still advances it
    }
}

// The hittable ones among those who stand at the front of the three rows of self's side.
std::vector<CBChrWork*> FrontAllies(const CBChrWork& self) {
    std::vector<CBChrWork*> allies;
    const int firstRow = BattleLib::Pos2StartLine(self.m_nBtlPos);
    for (int row = firstRow; row < firstRow + BTLFRM_SQU_HCOUNT; ++row) {
        CBChrWork* front = BattleLib::GetFrontLine(row);
        // If the front one is not hittable the row adds nothing, and nobody behind is taken
        // instead. The list can therefore be empty.
        if (IsHittable(front)) allies.push_back(front);
    }
    return allies;
}

// Measured by the max HP of self, even when the shield goes to an ally. Without K_DNHP it is
// halved and rounded down: 75 gives 37.
int GetDangoHP(const CBChrWork& self) {
    return self.GetAbility(AbiTable::K_DNHP) > 0 ? self.GetMaxHP() : self.GetMaxHP() / 2;
}

int GetDangoFrame(const CBChrWork& self) {
    return self.GetAbility(AbiTable::K_TIME) > 0 ? FRAME_DANG_LNG : FRAME_DANG;
}

void RaiseDango(const CBChrWork& self, CBChrWork& bearer, int hp) {
    bearer.SetDango(GetDangoFrame(self), hp);
    BattleLib::CreateWhiteExpl(bearer.GetDangoXPos(), bearer.m_nYPos);
}

}  // namespace

void AttackHeal(CBChrWork& self, CBChrWork* target, int power, bool cureExtras, int effect) {
    if (!BattleLib::IsBattle()) return;
    // The search returns a reference, so target is never null from here on.
    if (!target) target = &SearchHealTarget(self);
    int amount = self.CalcHeal(power);
    // Adds half again, rounded down, and caps the sum: 75 becomes 112.
    if (self.GetAbility(AbiTable::K_MAG4) > 0) amount = std::min(amount + amount / 2, MAX_DAMAGE);
    if (cureExtras) AttackHealMana(self, *target);
    ShowAndHeal(*target, amount);
    EfcLib::Create(effect, target->m_nXPos, target->m_nYPos);
}

void AttackHealAll(CBChrWork& self, int power) {
    if (!BattleLib::IsBattle()) return;
    for (CBChrWork& ally : self.OwnSide()) {
        if (!ally.IsAlive()) continue;
        // CalcHeal is asked anew for each living ally and its result halved, so 300 heals 150.
        ShowAndHeal(ally, self.CalcHeal(power) / 2);
        EfcLib::Create(EFC_HEAL_S, ally.m_nXPos, ally.m_nYPos);
    }
}

void KearugaAttack(CBChrWork& self) {
    // A lost target ends the action. Passing null on would make AttackHeal choose somebody else.
    if (!IsHittable(self.m_pContTgt)) return;
    // Until the story has dealt with the generator, the enemy's heal outruns anything the party can do.
    const bool weakened = PlayerLib::GetFlag(EventFlag::GENERATOR) || self.IsPlayer();
    AttackHeal(self, self.m_pContTgt, weakened ? POW_HEAL_KEA2 : POW_HEAL_KEA1, /*cureExtras=*/true, EFC_NONE);
}

void AttackCure(CBChrWork& self) {
    int mask = CURE_FLAG_POISON;
    if (self.GetAbility(AbiTable::K_PWST) > 0) mask |= CURE_FLAG_PARA | CURE_FLAG_FREEZE;
    // The same mask finds the target and cures it, so it is treated for what it was sought for.
    // The cure effect shows even after a miss.
    CBChrWork& target = SearchCondition(self, mask);
    if (!target.InitCondition(mask)) self.DrawFont(Def::IMG_BTLFONT_MISS);
    EfcLib::Create(EFC_CURE, target.m_nXPos, target.m_nYPos);
}

// A fallen target is first put back into the battle and then healed; a living one skips that part
// and only gets the heal.
void Revive(CBChrWork& self, CBChrWork& target, int power) {
    if (!BattleLib::IsBattleRevive()) return;
    const int amount = self.CalcHeal(power);
    if (target.IsDead()) {
        target.ResetFlag(Def::BCHR_DEAD | Def::BCHR_NODISP);
        // Saved and put back around InitBattle, so the target keeps the limit mode it had when it
        // fell.
        const int limitMode = target.m_nLimitMode;
        target.InitBattle();
        target.m_nLimitMode = limitMode;
        BattleLib::StartSummon_Dole(target);
    }
    // Comes after InitBattle, so that setting the work up again cannot undo the heal.
    ShowAndHeal(target, amount);
}

void AttackSong_Effect(CBChrWork& self) {
    GetSongTarget(self);
    for (const CBChrWork* listener : {self.m_pContTgt, self.m_pSongTgt}) {
        if (IsHittable(listener)) EfcLib::CreateOnpu(self, *listener, Kind::SongNote, SONG_NOTES);
    }
}

void AttackSong_Attack(CBChrWork& self) {
    for (CBChrWork* listener : {self.m_pContTgt, self.m_pSongTgt}) {
        // Checked again because a listener chosen in the earlier step may have fallen since.
        if (IsHittable(listener)) AttackSong(self, *listener);
    }
    SongContinue(self);
}

void AttackDango(CBChrWork& self) {
    RaiseDango(self, self, GetDangoHP(self));
    PlaySound(Def::SE_DEAD);
}

void AttackDangoAll(CBChrWork& self) {
    // Each front ally gets twice the usual shield: for max HP 200 that is 200, or 400 with K_DNHP.
    for (CBChrWork* ally : FrontAllies(self)) RaiseDango(self, *ally, 2 * GetDangoHP(self));
    PlaySound(Def::SE_DEAD);
}

void AttackThCounter(CBChrWork& self) {
    // K_TIME makes it half as long again, so a base of 600 would become 900.
    const int frames = FRAME_REFREX + (self.GetAbility(AbiTable::K_TIME) > 0 ? FRAME_REFREX / 2 : 0);
    if (self.GetAbility(AbiTable::K_MALL) > 0) {
        for (CBChrWork* ally : FrontAllies(self)) ally->SetThCounter(frames);
        return;
    }
    // Without K_MALL only the front of self's own row is covered, which need not be self.
    CBChrWork* front = BattleLib::GetFrontLine(BattleLib::Pos2Line(self.m_nBtlPos));
    if (IsHittable(front)) front->SetThCounter(frames);
}

void AttackThunderShield(CBChrWork& self) {
    const int frames = self.GetAbility(AbiTable::K_TIME) > 0 ? INT_THSHIELD_PLUS : INT_THSHIELD;
    for (CBChrWork& ally : self.OwnSide()) {
        if (ally.IsAlive()) ally.SetThShield(frames);
    }
}

void AttackReflex(CBChrWork& self) {
    self.SetReflex(self.GetAbility(AbiTable::K_RVTI) > 0 ? FRAME_REFREX_LNG : FRAME_REFREX);
    PlaySound(Def::SE_BRAVE);
}

void AttackSpeed(CBChrWork& self) {
    const int cell = BattleLib::GetWindPos(self.m_nBtlPos);
    // A negative cell means there is no place to receive the wind. Then, as with an empty cell,
    // neither effect nor sound follows.
    CBChrWork* receiver = cell < 0 ? nullptr : BattleLib::SearchPosChr(cell);
    if (!receiver) return;
    receiver->SetWind(POW_SPEED_WIND + (self.GetAbility(AbiTable::K_SPED) > 0 ? POW_SPEED_ADD : 0));
    EfcLib::Create(EFC_WIND, receiver->m_nDispX, receiver->m_nDispY, &self);
    PlaySound(Def::SE_STORM);
    if (self.GetAbility(AbiTable::K_WSTR) > 0) {
        receiver->StrUp(CBattleChr::CalcMagicAdd(receiver->GetBaseStrUp(), RATIO_WINDSTR));
    }
}

void AttackBraveAll(CBChrWork& self, int percent) {
    if (BattleLib::IsRunaway()) return;
    // Set before the loop, so it does not depend on whether an ally can take the boost.
    self.SetFlag(Def::BCHR_ATTACKED);
    for (CBChrWork& ally : self.OwnSide()) {
        if (ally.IsHitCondition()) ally.DefUp(CBattleChr::CalcMagicAdd(ally.GetBaseDefUp(), percent));
    }
}

void AttackIron(CBChrWork& self) {
    self.SetIron(self.GetStonePower(FRAME_IRON, STONE_MUL_FRAME));
}

}  // namespace Action
