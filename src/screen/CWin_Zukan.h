// The monster encyclopedia: a page for each monster beaten, in the order of the stat table. Before the first there is
// one empty page. A monster's drops show once a member who examines has finished it off.
#pragma once

#include <vector>

#include "actor/CBChrWork.h"
#include "screen/CWin_Paged.h"

class CWin_Zukan : public CWin_Paged {
public:
    enum Button { BTN_CLOSE, BTN_LEFT, BTN_RIGHT, BTN_BODY, MAX_BTN };

    void Open();
    void Frame() override;

    void PrevPage() { SetPage(m_nPageNo - 1); }
    void NextPage() { SetPage(m_nPageNo + 1); }
    // Wraps round at both ends.
    void SetPage(int page);

private:
    void CreatePageList();
    void Anim();

    std::vector<int> m_anPageList;  // stat rows
    int m_nPageNo = 0;
    CBChrWork m_BChrWork;  // carries the page's sprite; it is not of the pool
};
