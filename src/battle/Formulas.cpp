// The damage formulas. The game's balance rests on each rounding, so the terms stay apart and in this order.
#include <algorithm>
#include <cmath>

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/Main.h"
#include "battle/BattleLib.h"
#include "data/AbiTable.h"

namespace BattleLib {
namespace {

constexpr double DAMAGE_DIVISOR = GAME::RATIO_DEFAULT * 8;

double FloorAtZero(double value) {
    return std::max(std::floor(value), 0.0);
}

// Applies the ratio to the summed terms. A strike that armour stopped entirely may still scratch for one point, the
// likelier the greater its force.
int Settle(const CBattleChr& attacker, double terms, int ratio, double armour, double force, int defence) {
    const int damage = static_cast<int>(std::min<double>(std::floor(terms * ratio / DAMAGE_DIVISOR), GAME::MAX_DAMAGE));
    if (damage != 0 || armour < 1) return damage;
    if (attacker.GetAbility(AbiTable::K_META) > 0) return 1;
    return std::floor(force * ratio / defence) > DefLib::Rand(100) ? 1 : 0;
}

// A power in points, whatever the attacker's strength.
int CalcDamageF(const CBattleChr& attacker, int defence, int power, int ratio) {
    const double points = power & ~GAME::POW_ABS;
    const double armour = (defence * 0.6) * (defence * 0.25);
    const double pierced = attacker.m_bCritical ? 0 : armour;
    const auto spread = [] { return 65 + DefLib::Rand(35); };

    const double first = std::floor(FloorAtZero(points - pierced) * spread() * 0.01);
    const double second = std::floor(FloorAtZero(points - armour) * spread() * 0.01);
    const double impact = std::floor((points * std::max(ratio, GAME::RATIO_DEFAULT) * 2 - defence * 100.0) / 100);
    const double third = FloorAtZero(impact * spread() * 0.005);
    return Settle(attacker, first + second + third, ratio, pierced, points, defence);
}

}  // namespace

int CalcDamage(const CBattleChr& attacker, int defence, int power, int ratio) {
    if (ratio == 0) return 0;
    const int spread = 70 + DefLib::Rand(30);  // drawn for a flat power too
    if ((power & GAME::POW_ABS) != 0) return CalcDamageF(attacker, defence, power, ratio);

    const double strength = attacker.GetAttackStr();
    const double attack = std::trunc(std::trunc(strength * (strength * 0.2) + strength * 6) * power / 100);
    const double armour = (defence * 0.7) * (defence * 0.4) + defence * 2;
    const double pierced = attacker.m_bCritical ? 0 : armour;  // a critical hit ignores it in one term

    const double first = std::floor(FloorAtZero(attack - pierced) * spread * 0.01);
    const double second = std::floor(FloorAtZero(attack - armour) * spread * 0.01);
    const double impact = (strength * std::max(ratio, GAME::RATIO_DEFAULT) * 3 - defence * 100.0) * 2 / 100;
    const double third = std::floor(FloorAtZero(impact) * 0.75);
    return Settle(attacker, first + second + third, ratio, pierced, strength, defence);
}

int CalcConditionFrame(int seconds) {
    const int frames = seconds * Def::SYSTEM_FRAME;
    return frames + DefLib::Rand(frames / 2) - frames / 4;
}

int GetBattleAbiPower(int kind, double decay, bool withDead) {
    double sum = 0;
    double weight = 1;
    for (const CBChrWork& member : Sys().m_BChr->Range(Def::BSEARCH_PLAYER)) {
        if (!(withDead ? member.IsUse() : member.IsAlive())) continue;
        if (const int power = member.GetAbility(kind); power > 0) {
            sum += power * weight;
            weight *= decay;
        }
    }
    return static_cast<int>(std::floor(sum));
}

}  // namespace BattleLib
