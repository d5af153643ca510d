// The arrows of the world map, one to a path; none on other maps. A journey's marks stay until the next is planned.
#pragma once

#include <span>
#include <vector>

#include "field/CMapArrow.h"

class CMapArrowManage {
public:
    void Create();
    void ClearRoute();
    void SetRoute(const CRoute& route);
    std::span<const CMapArrow> Arrows() const { return m_aArray; }

private:
    std::vector<CMapArrow> m_aArray;
};
