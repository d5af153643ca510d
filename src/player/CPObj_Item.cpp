/*
 * Keeps the count of each item at the index of its number, and saves the whole array by position,
 * so no item numbers are stored.
 */
#include "player/CPObj_Item.h"

#include <algorithm>

#include "app/DefLib.h"
#include "player/CBaseSave.h"

namespace {

bool IsItem(int item) {
    return item > GAME::ITEMNO_NONE && item < GAME::MAX_ITEM;
}

}  // namespace

int CPObj_Item::Get(int item) const {
    return IsItem(item) ? m_asumList[item] : 0;
}

void CPObj_Item::Set(int item, int count) {
    if (IsItem(item)) m_asumList[item] = count;
}

void CPObj_Item::Add(int item, int count) {
    // With a limit of 99, adding 5 to 97 would leave 99. The excess is lost without notice.
    Set(item, std::min(Get(item) + count, GAME::MAX_ITEM_IND));
}

bool CPObj_Item::Sub(int item, int count) {
    // A negative count would pass the comparison below and make the stack grow.
    if (!IsItem(item) || count < 0) {
        DefLib::StopError(u"Item::Sub");
        return false;
    }
    if (m_asumList[item] < count) return false;
    m_asumList[item] -= count;
    return true;
}

bool CPObj_Item::IsInRange() const {
    return std::ranges::all_of(m_asumList, [](int count) { return count <= GAME::MAX_ITEM_IND; });
}

void CPObj_Item::Save(CBaseSave& slot) const {
    for (const int count : m_asumList) slot.PushW(count);
}

bool CPObj_Item::Load(CBaseSave& slot) {
    // Reads all the counts before judging any, which keeps the stream in step.
    for (int& count : m_asumList) count = slot.PopW();
    return IsInRange();
}
