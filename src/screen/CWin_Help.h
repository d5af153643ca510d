// One help page at a time: a picture, a few lines over it and a page counter.
#pragma once

#include "window/CWin_Base.h"

class CWin_Help : public CWin_Base {
public:
    enum Button { BTN_CLOSE, BTN_LEFT, BTN_RIGHT, BTN_BODY, MAX_BTN };
    static constexpr int TEXT_PAGE = 10;

    // The pages about the keyboard exist on the web only.
    static int GetMaxPage();

    void Open(int page, bool paging);
    // Before the first page comes the last, and after the last the first.
    void SetPage(int page);

    void Frame() override;

private:
    void SetTextPage();

    int m_nPageNo = 0;
    bool m_bPage = false;
};
