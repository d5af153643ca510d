/*
 * Shows one help page and, when paging is on, lets keys and buttons turn it. Open builds the
 * window, buttons and text lines, then hands over to SetPage, which both the first display and
 * later turns go through. SetPage settles the page number, switches the picture and has
 * SetTextPage rewrite the lines and counter. Frame polls the input while the body is drawn.
 */
#include "screen/CWin_Help.h"

#include <algorithm>

#include "base/StrLib.h"
#include "display/CChrPrm.h"
#include "input/MouseLib.h"
#include "screen/HelpPages.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int WIN_WIDTH = 740;
constexpr int WIN_HEIGHT = 390;

constexpr Layout LIST_BASE[] = {
    Layout::Button(CWin_Help::BTN_BODY, CChrPrm::PRM_HELP_BODY, 0, 0),
    Layout::Button(CWin_Help::BTN_CLOSE, CChrPrm::PRM_BTN_CLOSE, 300, 285),
};
constexpr Layout LIST_PAGING[] = {
    Layout::Button(CWin_Help::BTN_LEFT, CChrPrm::PRM_BTN_LEFT, 6, 285),
    Layout::Button(CWin_Help::BTN_RIGHT, CChrPrm::PRM_BTN_RIGHT, 634, 285),
};

// In text cells. The lines start below the picture's heading, and close up on a full page.
constexpr double TEXT_COLUMN = 0.5;
constexpr double FIRST_ROW = 2.25;
constexpr double LAST_ROW = 10.5;
constexpr double WIDEST_PITCH = 1.5;

}  // namespace

int CWin_Help::GetMaxPage() {
    return Def::IsWeb() ? GAME::HELP_MAX_PAGE_WEB : GAME::HELP_MAX_PAGE;
}

void CWin_Help::Open(int page, bool paging) {
    m_bPage = paging;
    SetLineHeight(SMALL_FONT_SIZE);
    DefaultOpenPixel(Def::GAME_HALFW, Def::GAME_HALFH, WIN_WIDTH, WIN_HEIGHT, MODE_CENTER, F_NOCHG_COLOR);
    InitButton(MAX_BTN);
    SetArrange(LIST_BASE);
    if (paging) SetArrange(LIST_PAGING);
    CreateText(TEXT_PAGE + 1, ALIGN_LEFT);  // after the picture, to lie over it
    SetTextPos(TEXT_PAGE, GetTextXPos(18), GetTextYPos(14));
    SetPage(page);
}

void CWin_Help::SetPage(int page) {
    // Both tests look at the argument, so a number far outside the range also lands on an end
    // page. The result must stay below GetMaxPage, since it indexes Help::PAGES and picks the
    // picture.
    m_nPageNo = page;
    if (page < 0) m_nPageNo = GetMaxPage() - 1;
    if (page >= GetMaxPage()) m_nPageNo = 0;
    SetButtonChrL(BTN_BODY, m_nPageNo);
    SetTextPage();
}

void CWin_Help::SetTextPage() {
    const Help::Page& lines = Help::PAGES[m_nPageNo];
    const auto used = std::ranges::count_if(lines, [](std::u16string_view line) { return !line.empty(); });
    // Seven used lines leave 8.25 / 6 = 1.375 cells between them; with six or fewer the pitch
    // stays at 1.5. The inner max keeps the divisor at 1 for a page with one line or none.
    const double pitch = std::min(WIDEST_PITCH, (LAST_ROW - FIRST_ROW) / std::max(static_cast<double>(used - 1), 1.0));
    for (int line = 0; line < Help::PAGE_LINES; ++line) {
        SetText(line, lines[line]);
        SetTextPos(line, GetTextXPos(TEXT_COLUMN), GetTextYPos(FIRST_ROW + pitch * line));
    }
    SetText(TEXT_PAGE, StrLib::Concat(u"PAGE ", StrLib::Number(m_nPageNo + 1), u"/", StrLib::Number(GetMaxPage())));
}

void CWin_Help::Frame() {
    if (!IsDrawBody()) return;
    if (IsCancel(BTN_CLOSE)) {
        Close();
        MouseLib::EndClick();  // or the tap would reach the field
        return;
    }
    if (!m_bPage) return;
    // Each turn starts from the current m_nPageNo, so left and right in the same frame cancel out.
    if (TakeKey(KeyCodes::KEYCODE_LEFT)) SetPage(m_nPageNo - 1);
    if (TakeKey(KeyCodes::KEYCODE_RIGHT)) SetPage(m_nPageNo + 1);
    if (GetPushButton() == BTN_LEFT) SetPage(m_nPageNo - 1);
    if (GetPushButton() == BTN_RIGHT) SetPage(m_nPageNo + 1);
}

namespace WinLib {

void OpenHelp(int page, bool paging) {
    WindowRules::OpenIfClosed(Sys().m_winHelp, page, paging);
}

void CloseHelp() {
    WindowRules::Close(Sys().m_winHelp);
}

bool IsCloseHelp() {
    return WindowRules::IsClosed(Sys().m_winHelp);
}

}  // namespace WinLib
