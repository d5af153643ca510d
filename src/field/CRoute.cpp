#include "field/CRoute.h"

void CRoute::Init() {
    m_bExist = false;
    m_aVect.fill(CODE_NONE);
}

bool CRoute::Create(int start, int goal) {
    Init();
    Paint(goal, CODE_END, 0);
    m_bExist = m_aVect[start] != CODE_NONE;
    return m_bExist;
}

int CRoute::GetNext(int point) const {
    return m_bExist ? m_aVect[point] : CODE_NONE;
}

int CRoute::GetVect(int a, int b) const {
    if (GetNext(a) == b) return PointTable::GetVect(a, b);
    if (GetNext(b) == a) return PointTable::GetVect(b, a);
    return -1;
}

// Of two ways with as many hops the one found first stays. A hop is open by the flags of its end nearer the goal.
void CRoute::Paint(int point, int next, int hops) {
    if (m_aVect[point] != CODE_NONE && hops >= m_aCount[point]) return;
    m_aVect[point] = next;
    m_aCount[point] = hops;
    for (const PointTable::Way& way : PointTable::CreateConnectTable(point)) Paint(way.point, point, hops + 1);
}
