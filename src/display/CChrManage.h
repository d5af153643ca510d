// A fixed pool of interface sprites on one display container. The works never move, so pointers to them stay valid
// as long as the pool. A `part` is a PRM_ row of CChrPrm, a `range` Def::SEARCH_ALL or SEARCH_EFC; bounds are
// inclusive.
#pragma once

#include <span>
#include <vector>

#include "display/CChrPrm.h"
#include "display/CChrWork.h"

class CChrManage {
public:
    void Create(platform::Node& container, int count);

    CChrWork& Get(int slot) { return m_aArray.at(slot); }
    const CChrWork& Get(int slot) const { return m_aArray.at(slot); }
    int GetCount() const { return static_cast<int>(m_aArray.size()); }
    std::span<CChrWork> Works() { return m_aArray; }

    // Sets up a given slot, in use or not.
    CChrWork& NewChr(int slot, int part, double x = 0, double y = 0);
    // Sets up the lowest free slot of the range; null when the range is full.
    CChrWork* CreateWork(int range, int part, double x, double y);

    void ClearWork(int slot) { Get(slot).Delete(); }
    void ClearScope(int first, int last);
    void Clear2(int range);
    // Deletes the works of a behaviour whose first value is `work1` and whose second is at most `maxWork2`.
    void ClearWork1(int range, int algo, int work1, int maxWork2);
    void Clear();

    void Move();
    // Raises the works that carry CHR_TOP, the highest slot last.
    void SetDispTop();

private:
    std::span<CChrWork> Range(int range);

    std::vector<CChrWork> m_aArray;
    platform::Node* m_Parent = nullptr;
};
