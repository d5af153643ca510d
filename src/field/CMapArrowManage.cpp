/*
 * Keeps one arrow for each path in the point table and hands a planned route on to them, so Create
 * must come before SetRoute, and building anew drops the marks.
 */
#include "field/CMapArrowManage.h"

#include <algorithm>

#include "data/PointTable.h"

void CMapArrowManage::Create() {
    m_aArray.clear();
    const int count = PointTable::GetCount();
    for (int from = 0; from < count; ++from) {
        for (int slot = 0; slot < PointTable::MAX_CONNECT; ++slot) {
            const int to = PointTable::GetConnectPos(from, slot);
            const auto isThisPath = [&](const CMapArrow& arrow) { return arrow.IsSame(from, to); };
            // When 3 and 7 list each other, the path gets its arrow from 3, with the flag found
            // there, and is skipped at 7.
            if (to == -1 || std::ranges::any_of(m_aArray, isThisPath)) continue;
            m_aArray.emplace_back(from, to, PointTable::GetConnectFlag(from, slot));
        }
    }
}

void CMapArrowManage::ClearRoute() {
    for (CMapArrow& arrow : m_aArray) arrow.ClearRoute();
}

void CMapArrowManage::SetRoute(const CRoute& route) {
    ClearRoute();
    for (CMapArrow& arrow : m_aArray) arrow.SetRoute(route);
}
