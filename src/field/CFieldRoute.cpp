#include "field/CFieldRoute.h"

#include <array>
#include <functional>
#include <queue>
#include <utility>

#include "actor/CBChrManage.h"
#include "app/Main.h"
#include "data/EventFlag.h"
#include "data/Kind.h"
#include "field/MapTable.h"
#include "player/PlayerLib.h"

namespace {

constexpr int OUTSIDE = -1;
constexpr int IMPASSABLE = -1;
constexpr int UNREACHED = -1;

// From a cell to a neighbour, and the step that leads back. Between ways of equal cost this order decides.
struct Spread {
    int dx = 0;
    int dy = 0;
    int code = 0;
};
constexpr std::array<Spread, 4> SPREADS = {{
    {0, 1, CFieldRoute::CODE_UP},
    {-1, 0, CFieldRoute::CODE_RIGHT},
    {0, -1, CFieldRoute::CODE_DOWN},
    {1, 0, CFieldRoute::CODE_LEFT},
}};

// A door whose key the party holds is no obstacle: walking into it opens it.
bool IsUnlocked(const CBChrWork& work) {
    switch (work.m_nPrmNo) {
        case Kind::DOOR: return PlayerLib::GetFlag(EventFlag::KEY_ADVENTURE);
        case Kind::PRSON: return PlayerLib::GetFlag(EventFlag::KEY_WORLD);
        case Kind::FOUR: return PlayerLib::GetFlag(EventFlag::SACRED);
        default: return false;
    }
}

int TollOf(const CBChrWork& work) {
    if (!work.GetFlag(Def::BCHR_NOATARI)) return work.GetFlag(Def::BCHR_BLOCK) ? IMPASSABLE : CFieldRoute::CHR_COUNT;
    return work.GetFlag(Def::BCHR_AVOID) ? CFieldRoute::GRD_COUNT : 0;
}

}  // namespace

void CFieldRoute::Init() {
    m_bExist = false;
    m_nMapXNum = MapTable::GetXNum() / 2;
    m_nMapYNum = MapTable::GetYNum() / 2;
    m_aVect.clear();
    for (int y = 0; y < m_nMapYNum; ++y) {
        for (int x = 0; x < m_nMapXNum; ++x) {
            const bool open = MapTable::GetHitCode(MapTable::Get(2 * x, 2 * y)) == MapTable::NONE;
            m_aVect.push_back(open ? CODE_NONE : CODE_BLOCK);
        }
    }
}

bool CFieldRoute::Create(int startX, int startY, int goalX, int goalY) {
    Init();
    if (GetCode(goalX, goalY) != CODE_BLOCK) Paint(CellAt(goalX >> 1, goalY >> 1));
    m_bExist = GetCode(startX, startY) != CODE_NONE;
    return m_bExist;
}

int CFieldRoute::GetCode(int xSqu, int ySqu) const {
    const int cell = CellAt(xSqu >> 1, ySqu >> 1);
    return cell == OUTSIDE ? CODE_BLOCK : m_aVect[cell];
}

int CFieldRoute::CellAt(int x, int y) const {
    return x >= 0 && x < m_nMapXNum && y >= 0 && y < m_nMapYNum ? y * m_nMapXNum + x : OUTSIDE;
}

int CFieldRoute::Neighbour(int cell, int dx, int dy) const {
    return CellAt(cell % m_nMapXNum + dx, cell / m_nMapXNum + dy);
}

// What each cell costs beyond the step into it. Of several works on a cell the one in the lowest slot counts. The
// goal is free, so that tapping a person walks up to them.
std::vector<int> CFieldRoute::WriteChrWork(int goal) const {
    std::vector<int> tolls(m_aVect.size(), 0);
    for (int slot = Def::END_FIELD_BWORK; slot >= Def::START_FIELD_BWORK; --slot) {
        const CBChrWork& work = Sys().m_BChr->Get(slot);
        if (!work.IsUse() || IsUnlocked(work)) continue;
        const int cell = CellAt(work.GetFieldXSqu() >> 1, work.GetFieldYSqu() >> 1);
        if (cell != OUTSIDE && cell != goal) tolls[cell] = TollOf(work);
    }
    for (std::size_t cell = 0; cell < tolls.size(); ++cell) {
        if (m_aVect[cell] == CODE_BLOCK) tolls[cell] = IMPASSABLE;
    }
    return tolls;
}

// The least cost from each cell to the goal. A toll does not depend on the side from which its cell is entered, so
// with the cheapest cells spreading first, the first cost that a cell gets is its least.
std::vector<int> CFieldRoute::CreateCosts(int goal, const std::vector<int>& tolls) const {
    using CostAndCell = std::pair<int, int>;
    std::priority_queue<CostAndCell, std::vector<CostAndCell>, std::greater<>> open;
    std::vector<int> costs(tolls.size(), UNREACHED);
    costs[goal] = 0;
    open.emplace(0, goal);
    while (!open.empty()) {
        const auto [cost, cell] = open.top();
        open.pop();
        for (const Spread& spread : SPREADS) {
            const int next = Neighbour(cell, spread.dx, spread.dy);
            if (next == OUTSIDE || tolls[next] == IMPASSABLE || costs[next] != UNREACHED) continue;
            costs[next] = cost + 1 + tolls[next];
            open.emplace(costs[next], next);
        }
    }
    return costs;
}

// Goes depth first from the goal along the cheapest steps only; the first visit gives a cell its direction. Depth
// first makes the ways run in long straight lines, with few turns.
void CFieldRoute::Paint(int goal) {
    const std::vector<int> tolls = WriteChrWork(goal);
    const std::vector<int> costs = CreateCosts(goal, tolls);

    struct Visit {
        int cell = 0;
        std::size_t spread = 0;
    };
    std::vector<Visit> trail = {{goal}};
    m_aVect[goal] = CODE_END;
    while (!trail.empty()) {
        Visit& visit = trail.back();
        if (visit.spread == SPREADS.size()) {
            trail.pop_back();
            continue;
        }
        const Spread& spread = SPREADS[visit.spread++];
        const int next = Neighbour(visit.cell, spread.dx, spread.dy);
        if (next == OUTSIDE || m_aVect[next] != CODE_NONE) continue;
        if (costs[next] != costs[visit.cell] + 1 + tolls[next]) continue;
        m_aVect[next] = spread.code;
        trail.push_back({next});
    }
}
