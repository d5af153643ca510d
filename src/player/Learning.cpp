// The parts of AbiTable and MagaList that look at a character.

#include "actor/CBChrWork.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "data/ATTACK.h"
#include "data/AbiTable.h"
#include "data/MagaList.h"
#include "player/PlayerLib.h"

namespace AbiTable {

// The mimic's name carries the enemy skill chosen at the moment. That choice is read from the save
// slot, not from the member, who only has to be non-null.
std::u16string GetName(const CPObj_Mons* member, int id) {
    if (!member || id != GAME::ABI_MIMIC) return GetName(id);
    return StrLib::Concat(GetName(id), UTF8::PARS, PlayerLib::GetEnemySkillName(), UTF8::PARE);
}

std::u16string GetActionName(const CPObj_Mons* member, int id) {
    return StrLib::Concat(GetName(member, id), GetActionSuffix(id));
}

// The script number is kept in m_nSpeed, hence the cast. One script has a quick variant for
// holders of K_AT_DNSP; the rest pass through unchanged.
int GetLimit(const CBChrWork& work) {
    const int script = static_cast<int>(work.m_nSpeed);
    return script == Attack::DANGO_WALL && work.GetAbility(K_AT_DNSP) > 0 ? Attack::DANGO_WALL_QUICK : script;
}

}  // namespace AbiTable

namespace MagaList {

// Collects ids from the base list first, then from the jewels the member has, and keeps that
// order. A stat row without a base list gives an empty result, jewels or not.
std::vector<int> Create(const CPObj_Mons& member, int mode) {
    std::vector<int> list;
    const int statRow = member.GetBtlPrmNo();
    if (!HasBaseList(statRow)) return list;

    const CAbility& held = member.GetAbility();
    const auto consider = [&](int id) {
        if (id == Ability::NONE) return;
        // The two modes ask different questions of IsExist, so they are not simply each other's
        // complement.
        if (mode == MASTERED_ ? held.IsExist(id) : !held.IsExist(id, true)) list.push_back(id);
    };
    for (const int id : GetBaseList(statRow)) consider(id);
    for (int jewel = 0; jewel < GAME::MAX_MAGA_COUNT; ++jewel) {
        if (!member.GetMaga(jewel)) continue;
        for (int n = 0; n < GetAbilityCount(jewel); ++n) consider(GetAbility(jewel, n));
    }
    return list;
}

// An ability with no condition of these two kinds can be learned freely. The horn is a flag of the
// save slot, so its answer is the same for whichever member asks.
bool IsLearnAbility(const CPObj_Mons& member, int ability) {
    const Condition condition = GetCondition(ability);
    switch (condition.kind) {
        case IF_LEARN: return member.GetAbility().IsExist(condition.required);
        case IF_HORN: return PlayerLib::IsHorn();
        default: return true;
    }
}

}  // namespace MagaList
