/*
 * Keeps learned ids in a fixed array whose free places hold GAME::ABI_NONE, and passes them in
 * order to a CAbility set or a save stream.
 */
#include "player/CPObj_AbiList.h"

#include <algorithm>

#include "player/CAbility.h"
#include "player/CBaseSave.h"

void CPObj_AbiList::Learn(int id) {
    const auto empty = std::ranges::find(m_asumList, GAME::ABI_NONE);
    if (empty != m_asumList.end()) *empty = id;
}

void CPObj_AbiList::SetList(CAbility& set) const {
    set.Init();
    for (const int id : m_asumList) set.Add(id);
}

bool CPObj_AbiList::IsInRange() const {
    // Ids come from PopW, which gives no negative numbers, so the upper bound is enough.
    return std::ranges::all_of(m_asumList, [](int id) { return id < AbiTable::COUNT; });
}

void CPObj_AbiList::Save(CBaseSave& slot) const {
    for (const int id : m_asumList) slot.PushW(id);
}

bool CPObj_AbiList::Load(CBaseSave& slot) {
    for (int& id : m_asumList) id = slot.PopW();
    return IsInRange();
}
