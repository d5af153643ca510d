/*
 * Carries out strikes that choose their targets or damage in their own way: along a row, down a
 * column, at each row's front, by draining, or by blowing up the attacker. Direct strikes look up
 * who stands on the cells and go through AttackDamage or SetDamage at once, while the thrown and
 * sword ones spawn a sprite that strikes later. A reflection can put the attacker in the target's
 * place, so what follows a strike must use the character handed back, not the one aimed at. The
 * column slash takes two calls, with CreateIssen's result passed to AttackIssen.
 */
#include "battle/action/Area.h"

#include <algorithm>

#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "battle/action/Conditions.h"
#include "battle/action/Hit.h"
#include "battle/action/Targets.h"
#include "data/AbiTable.h"
#include "data/Kind.h"
#include "effect/EfcLib.h"
#include "effect/Effect.h"
#include "effect/Shots.h"

namespace Action {
namespace {

using namespace GAME;
using DefLib::PlaySound;
using DefLib::Rand;

// The party's three columns and then the enemies', from the left of the screen, each from the bottom up.
constexpr int ISSEN_TABLE[][3] = {{6, 3, 0}, {7, 4, 1}, {8, 5, 2}, {16, 13, 10}, {17, 14, 11}, {18, 15, 12}};

// At ratio 100 it leaves exactly 1 HP; a combo or a weakness makes it deadly.
void AttackRest1(CBChrWork& self, CBChrWork* target, int attribute) {
    // From here on the target may be the attacker itself, and the HP and ratio below are then its
    // own.
    target = CnvReflex(self, target, attribute);
    if (!IsHittable(target)) return;
    const int ratio = target->GetRatio(self, attribute);
    // With 81 HP, ratio 100 gives 80 and leaves 1, ratio 50 gives 40 and leaves 41, and ratio 150
    // gives 120, which kills. At 1 HP the damage is 0. Multiplying before dividing keeps the
    // fraction from being lost early.
    SetDamage(*target, self, (target->GetHP() - 1) * ratio / 100, ratio, /*critical=*/false);
}

// A party member who copied the attack is spared once the fight is over.
bool MayExplode(const CBChrWork& self) {
    return !self.IsPlayer() || BattleLib::IsBattle();
}

}  // namespace

bool AttackLine(CBChrWork& self, int power, int attribute, LineExtra extra) {
    self.SetFlag(Def::BCHR_ATTACKED);
    bool stopped = false;
    // Paired with EndAttackAll below. The loop is left by break and never by return, so that the
    // closing call is always reached.
    BattleLib::StartAttackAll();
    for (const int cell : BattleLib::GetLineArray(self.GetTargetLine())) {
        CBChrWork* foe = BattleLib::SearchPosChr(cell);
        if (!foe) continue;
        // Asked before the strike, which might change the answer, and asked of the foe in the
        // cell, as the one struck may turn out to be the attacker.
        const bool shielded = foe->IsDango();
        CBChrWork* struck = AttackDamage(self, foe, power, attribute);
        // Nobody was struck, so the attack carries on to the cell behind.
        if (!struck) continue;
        if (extra == LineExtra::Paralysis) AttackPara(self, struck, EFC_NONE, RATIO_PARA_LINE);
        if (extra == LineExtra::Slow) {
            AttackYarn(struck, EFC_NONE, self.GetAbility(AbiTable::K_HLYN) > 0 ? RATIO_HELL_YARN : RATIO_LINE_YARN);
        }
        // Set after the extras, so whoever stops the attack still faces the paralysis or slowing
        // first; on a reflection that is the attacker itself.
        stopped = struck == &self || shielded;
        if (stopped) break;
    }
    BattleLib::EndAttackAll();
    return !stopped;
}

// Unlike AttackLine, nothing stops it: a reflection or a shield in one row leaves the other rows
// to be struck as usual.
void AttackFrontAll(CBChrWork& self, int power, int attribute) {
    self.SetFlag(Def::BCHR_ATTACKED);
    const int firstRow = self.IsPlayer() ? BTLLINE_ENEMY : BTLLINE_PLAYER;
    for (int row = firstRow; row < firstRow + BTLFRM_SQU_HCOUNT; ++row) {
        CBChrWork* front = BattleLib::GetFrontLine(row);
        if (!IsHittable(front)) continue;
        CBChrWork* struck = AttackDamage(self, front, power, attribute);
        // The paralysis is tried on whoever was really struck, and one with IsThShield takes the
        // damage alone.
        if (struck && self.GetAbility(AbiTable::K_PAWV) > 0 && !struck->IsThShield()) {
            AttackPara(self, struck, EFC_NONE, RATIO_HONET);
        }
    }
}

// Any occupant will do, even one who can't be hit. If the party attacks and only cell 14 is taken,
// column 3 (16, 13, 10) is found empty and column 4 is returned. With nobody there, it gives
// NO_COLUMN and neither sound nor flash.
int CreateIssen(const CBChrWork& self) {
    constexpr int BELOW_SCREEN = 500;
    const int first = self.IsPlayer() ? BTLFRM_SQU_WCOUNT : 0;
    for (int column = first; column < first + BTLFRM_SQU_WCOUNT; ++column) {
        for (const int cell : ISSEN_TABLE[column]) {
            if (!BattleLib::SearchPosChr(cell)) continue;
            PlaySound(Def::SE_ISSEN);
            Effect::Spawn(Kind::ColumnSlash, BattleLib::GetBattleXPos(cell), BELOW_SCREEN);
            return column;
        }
    }
    return NO_COLUMN;
}

void AttackIssen(CBChrWork& self, int column) {
    if (column == NO_COLUMN) return;
    // The cells are looked up afresh, so the slash hits whoever stands in the column now and not
    // who stood there when it was chosen.
    for (const int cell : ISSEN_TABLE[column]) {
        CBChrWork* foe = BattleLib::SearchPosChr(cell);
        if (IsHittable(foe)) AttackDamage(self, foe, POW_ISSEN, ATT_NORMAL);
    }
}

void AttackHell(CBChrWork& self) {
    self.SetFlag(Def::BCHR_ATTACKED);
    BattleLib::StartAttackAll();
    for (CBChrWork& foe : self.OpposingSide()) {
        if (foe.IsHitCondition()) AttackRest1(self, &foe, ATT_FIRE);
    }
    BattleLib::EndAttackAll();
}

void AttackFire(CBChrWork& self, double x, double y) {
    CBChrWork* target = self.GetTarget();
    if (!target) {
        // With no target the flames only appear at the given point; nobody is damaged.
        EfcLib::Create(EFC_FIRE, x, y, &self);
        return;
    }
    if (!target->IsHitCondition()) return;
    // Done here as well as in the strike so that the flames and the ember appear on the one the
    // fire really reaches.
    target = CnvReflex(self, target, ATT_FIRE);
    if (!IsHittable(target)) return;
    // The strike tests for reflection again, so one that came back lands at full strength.
    AttackDamage(self, target, POW_ATTACK, ATT_FIRE);
    EfcLib::Create(EFC_FIRE, target->m_nDispX, target->m_nDispY, &self);
    if (self.GetAbility(AbiTable::K_EMBR) > 0) BattleLib::CreateEmber(self, target);
}

void AttackThunder(CBChrWork& self, CBChrWork* target, int power) {
    if (!target) return;
    const int flags = self.GetAbility(AbiTable::K_UNI2) > 0 ? ATFLAG_PARA : ATFLAG_NONE;
    AttackDamage(self, target, power, ATT_THUNDER, {.flags = flags});
}

void AttackAbsorb(CBChrWork& self) {
    CBChrWork* target = self.GetTarget();
    if (!IsHittable(target)) return;
    target = CnvReflex(self, target, ATT_NORMAL);
    // Checked a second time because the reflection may have put someone else in the target's
    // place.
    if (!IsHittable(target)) return;
    // A reflected drain counts as a miss, as otherwise the attacker would be draining itself.
    if (target == &self) {
        self.DrawFont(Def::IMG_BTLFONT_MISS);
        return;
    }
    const int ratio = CalcRatio(self, *target, ATT_NORMAL, self.m_nBaseRatio);
    const int damage = BattleLib::CalcDamage(self, target->GetAttackDef(), POW_ABSORB, ratio);
    // No more can be drained than the target has: damage 50 against 30 HP drains 30. The damage
    // dealt and the amount passed to the absorb effect are the same number.
    const int drained = std::min(damage, target->GetHP());
    SetDamage(*target, self, drained, ratio, self.m_bCritical);
    EfcLib::CreateAbsorb(self, target, drained);
    PlaySound(Def::SE_ABSORB);
}

void EffectSuicide(CBChrWork& self) {
    if (MayExplode(self)) EfcLib::Create(EFC_JIBAKU, self.m_nDispX, self.m_nDispY, &self);
}

void AttackSuicide(CBChrWork& self, int power) {
    if (!MayExplode(self)) return;
    // During an escape the foes are spared, but the explosion and the attacker's own death still
    // take place.
    if (!BattleLib::IsRunaway()) AttackAll(self, power, ATT_NORMAL);
    BattleLib::CreateWhiteExpl(self.m_nXPos, self.m_nYPos);
    self.SetDead();
}

void CreateHebinaShot(CBChrWork& self, double x, double y) {
    AttackPoison(self, EFC_POISON, RATIO_POISON, x, y);
    Attack(self, POW_POISON, EFC_NONE, ATT_NORMAL, x, y);
    // Measured from the attacker's own position, though the extra shots set out 40 up and to the
    // left of it. They fly parallel to the line of aim, not exactly through the point.
    const int heading = Effect::Heading(self.m_nXPos, self.m_nYPos, x, y);
    const double fromX = self.m_nXPos - 40;
    const double fromY = self.m_nYPos - 40;
    if (self.GetAbility(AbiTable::K_3WAY) > 0) CreateShotAngle(self, Kind::SnakeShot, fromX, fromY, heading);
    if (self.GetAbility(AbiTable::K_ADPS) > 0) CreateShotAngle(self, Kind::SlowSnakeShot, fromX, fromY, heading);
}

void CreateRockShot(CBChrWork& self) {
    const int count = self.GetAbility(AbiTable::K_FIUP) > 0 ? 7 : 4;
    for (int i = 0; i < count; ++i) {
        // Each rock draws its own heading and a speed of 4 to 6, so that the 4 or 7 of them spread
        // out. The random animation count keeps them from turning in step.
        const int heading = GetShotVect(self, self.m_nXPos, self.m_nYPos, 40);
        CBChrWork* rock = CreateShotAngle(self, Kind::RockShot, self.m_nXPos, self.m_nYPos, heading);
        if (!rock) continue;
        rock->m_nSpeed = 4 + Rand(3);
        rock->m_nAnimCount = Rand(18);
    }
    PlaySound(Def::SE_FLARE);
}

void CreateKeyLimit(CBChrWork& self) {
    CBChrWork* key = Effect::Spawn(Kind::KeyShot, self.m_nXPos + 60, self.m_nYPos - 40, &self);
    if (!key) return;
    key->m_nVect = Effect::RIGHT + Effect::Spread(40);
    key->m_nAnimCount = Rand(12);
}

void AttackStorm(CBChrWork& self, const CBChrWork& target) {
    if (CBChrWork* storm = Effect::SpawnOnTarget(Kind::StormSword, target, self)) storm->m_nScale = 130;
}

void AttackDeathSword(CBChrWork& self, const CBChrWork* target) {
    // Checked before the sprite is made, so a target that can't be hit causes neither sword nor
    // sound.
    if (!IsHittable(target)) return;
    Effect::SpawnOnTarget(Kind::DeathSword, *target, self);
    PlaySound(Def::SE_COUNT_DEAD);
}

void AttackMeteorSword(CBChrWork& self, const CBChrWork& target) {
    constexpr int FALL = 50;
    if (CBChrWork* sword = Effect::SpawnOnTarget(Kind::MeteorSword, target, self)) {
        // The sprite and Hoist must be given the same FALL, so change the constant and not one of
        // its uses. The offset of 30 or -30 makes the sword come in from opposite sides for the
        // two parties.
        sword->m_nWork2 = FALL;
        Effect::Hoist(*sword, target.IsPlayer() ? 30 : -30, FALL, 6);
    }
    PlaySound(Def::SE_SHOT);
}

}  // namespace Action
