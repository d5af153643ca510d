/*
 * Picks who an action is for by filtering one side of the battle with a test and then choosing
 * from what passes, at random or by a score. The random picks go through Collect and PickOne,
 * while the heal, cure and revive searches keep the best candidate seen so far. Results point into
 * the side itself, so a caller never owns them. SearchReviveTarget also records its choice, which
 * affects the next search.
 */
#include "battle/action/Targets.h"

#include <span>

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/Main.h"
#include "base/Def.h"
#include "battle/BattleLib.h"
#include "data/AbiTable.h"

namespace Action {
namespace {

template <typename Test>
std::vector<CBChrWork*> Collect(std::span<CBChrWork> side, Test test) {
    std::vector<CBChrWork*> found;
    for (CBChrWork& chr : side) {
        if (test(&chr)) found.push_back(&chr);
    }
    return found;
}

std::vector<CBChrWork*> CreatePlayerList(const CBChrWork& self) {
    return Collect(self.OwnSide(), IsHittable);
}

CBChrWork* PickOne(const std::vector<CBChrWork*>& candidates) {
    if (candidates.empty()) return nullptr;
    return candidates[DefLib::Rand(static_cast<int>(candidates.size()))];
}

// Falls back to any hittable foe when none passes `preferred`, so null comes back only if no foe
// can be hit at all.
template <typename Test>
CBChrWork* SearchPreferring(const CBChrWork& self, Test preferred) {
    const auto wanted = [&](const CBChrWork* foe) { return IsHittable(foe) && preferred(*foe); };
    CBChrWork* foe = PickOne(Collect(self.OpposingSide(), wanted));
    return foe ? foe : SearchRandomTarget(self);
}

// The share of its HP that an ally has left, as the healer weighs it.
double HealthShare(const CBChrWork& healer, const CBChrWork& ally) {
    double share = static_cast<double>(ally.GetHP()) / ally.GetMaxHP();
    // Ailments count only if the healer has the matching ability. An ally at 80% HP weighs 0.4
    // when poisoned, 0.2 when paralysed and 0.1 with both, so even one at full HP can come first.
    if (ally.IsPoison() && healer.GetAbility(AbiTable::K_MAG1) > 0) share /= 2;
    if (ally.IsPara() && healer.GetAbility(AbiTable::K_MAG2) > 0) share /= 4;
    // A locked ally is out of the fight, so it waits until everyone else is well.
    if (ally.IsKey() && share < 1) share = 0.999;
    return share;
}

}  // namespace

bool IsHittable(const CBChrWork* chr) {
    return chr && chr->IsHitCondition();
}

bool IsAlive(const CBChrWork* chr) {
    return chr && chr->IsAlive();
}

CBChrWork* WorkInSlot(double slot) {
    if (slot < 0 || slot >= Def::MAX_BCHAR) return nullptr;
    return &Sys().m_BChr->Get(static_cast<int>(slot));
}

std::vector<CBChrWork*> ShuffledAllies(const CBChrWork& self) {
    std::vector<CBChrWork*> allies = CreatePlayerList(self);
    DefLib::ShuffleArray(allies);
    return allies;
}

std::vector<CBChrWork*> ShuffledFoes(const CBChrWork& self) {
    std::vector<CBChrWork*> foes = Collect(self.OpposingSide(), IsAlive);
    DefLib::ShuffleArray(foes);
    return foes;
}

CBChrWork* SearchRandomTarget(const CBChrWork& self) {
    return PickOne(Collect(self.OpposingSide(), IsHittable));
}

CBChrWork* SearchAliveTarget(const CBChrWork& self) {
    return PickOne(Collect(self.OpposingSide(), IsAlive));
}

CBChrWork* SearchPoisonTarget(const CBChrWork& self) {
    return SearchPreferring(self, [](const CBChrWork& foe) { return !foe.IsPoison(); });
}

CBChrWork* SearchKinokoTarget(const CBChrWork& self) {
    return SearchPreferring(self, [](const CBChrWork& foe) { return !foe.IsCountDead(); });
}

CBChrWork* SearchKinokoLimitTarget(const CBChrWork& self) {
    return SearchPreferring(self, [](const CBChrWork& foe) { return foe.IsCountDead(); });
}

CBChrWork& SearchHealTarget(CBChrWork& self) {
    CBChrWork* neediest = nullptr;
    for (CBChrWork* ally : ShuffledAllies(self)) {
        // The strict comparison keeps the first of equals, and the shuffle makes that a random
        // ally rather than the lowest slot.
        if (!neediest || HealthShare(self, *ally) < HealthShare(self, *neediest)) neediest = ally;
    }
    return neediest ? *neediest : self;
}

CBChrWork& SearchCondition(CBChrWork& self, int cureMask) {
    CBChrWork* worst = &self;
    int worstWeight = 0;
    for (CBChrWork& ally : self.OwnSide()) {
        if (!ally.IsAlive()) continue;
        const int weight = ally.GetCondition(cureMask);
        // Ties stay with the earlier slot, and a weight of 0 never replaces self.
        if (weight > worstWeight) {
            worst = &ally;
            worstWeight = weight;
        }
    }
    return *worst;
}

CBChrWork* SearchReviveTarget(const CBChrWork& self) {
    CBChrWork* chosen = nullptr;
    int lowestKey = 0;
    for (CBChrWork& ally : self.OwnSide()) {
        if (!ally.GetFlag(Def::BCHR_DEAD)) continue;
        // An unclaimed cell gives a key of 0 to 99 and a claimed one 100 to 199, so a claimed cell
        // is chosen only when no dead ally has an unclaimed one.
        const int key = DefLib::Rand(100) + (BattleLib::IsRevivePos(ally.m_nBtlPos) ? 100 : 0);
        if (!chosen || key < lowestKey) {
            chosen = &ally;
            lowestKey = key;
        }
    }
    if (chosen) BattleLib::EntryRevivePos(chosen->m_nBtlPos);
    return chosen;
}

}  // namespace Action
