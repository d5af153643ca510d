/*
 * Runs a pool of sprite slots whose number is fixed by Create. Create must come first, since it
 * sizes the array and keeps the parent node that NewChr passes to CChrPrm::Set. A slot is free as
 * soon as its work is out of use, so deleting a work is what makes CreateWork find it again.
 */
#include "display/CChrManage.h"

#include <algorithm>

void CChrManage::Create(platform::Node& container, int count) {
    m_Parent = &container;
    m_aArray = std::vector<CChrWork>(count);
    // CreateWork reads this number back to tell NewChr which slot it found.
    for (int slot = 0; slot < count; ++slot) m_aArray[slot].m_nWorkNo = slot;
}

CChrWork& CChrManage::NewChr(int slot, int part, double x, double y) {
    CChrWork& work = Get(slot);
    CChrPrm::Set(work, *m_Parent, part);
    work.SetPos(x, y);
    return work;
}

CChrWork* CChrManage::CreateWork(int range, int part, double x, double y) {
    for (const CChrWork& work : Range(range)) {
        if (!work.IsUse()) return &NewChr(work.m_nWorkNo, part, x, y);
    }
    return nullptr;
}

void CChrManage::ClearScope(int first, int last) {
    for (int slot = first; slot <= last; ++slot) ClearWork(slot);
}

void CChrManage::Clear2(int range) {
    for (CChrWork& work : Range(range)) work.Delete();
}

void CChrManage::ClearWork1(int range, int algo, int work1, int maxWork2) {
    for (CChrWork& work : Range(range)) {
        if (work.m_nAlgo == algo && work.m_nWork1 == work1 && work.m_nWork2 <= maxWork2) work.Delete();
    }
}

void CChrManage::Clear() {
    for (CChrWork& work : m_aArray) work.Delete();
}

void CChrManage::Move() {
    for (CChrWork& work : m_aArray) {
        if (work.IsUse()) work.Move();
    }
}

void CChrManage::SetDispTop() {
    for (CChrWork& work : m_aArray) {
        if (work.GetFlag(Def::CHR_TOP)) work.DispTop();
    }
}

std::span<CChrWork> CChrManage::Range(int range) {
    const int last = range == Def::SEARCH_EFC ? Def::CHRWORK_EFC_END : Def::CHRWORK_SYS_END;
    // The last slot is inclusive, hence the + 1; a pool shorter than the range yields just its own
    // works.
    return Works().first(std::min(last + 1, GetCount()));
}
