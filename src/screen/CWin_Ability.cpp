/*
 * Shows a member's abilities in a modal window and lets the mouse drag the list. Open fills the
 * text once and works out how far it may move; each Frame then passes the mouse movement to
 * FrameScroll, which shifts the text within its fixed area. The WinLib functions open the window
 * for the member of GetStatusWork and tell when it has closed.
 */
#include "screen/CWin_Ability.h"

#include <algorithm>

#include "input/MouseLib.h"
#include "player/CPObj_Mons.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int WINDOW_XPOS = 42;
constexpr int WINDOW_YPOS = 20;
constexpr int WINDOW_WIDTH = 720;
constexpr int WINDOW_HEIGHT = 400;
constexpr int TEXTAREA_HEIGHT = 280;
constexpr int LIST_FONT_SIZE = 2 * (CTextSprite::FONT_SIZE + CTextSprite::TEXT_PADDING);  // the height of an entry
constexpr int DISP_ABI_COUNT = 4;

}  // namespace

void CWin_Ability::Open(const CPObj_Mons& member) {
    DefaultOpenPixel(WINDOW_XPOS, WINDOW_YPOS, WINDOW_WIDTH, WINDOW_HEIGHT, MODE_LT, F_NOCHG_COLOR);

    const std::vector<std::u16string> lines = member.GetAbility().CreateList();
    const int count = static_cast<int>(lines.size());
    CreateText(count, ALIGN_LEFT, /*inBuffer=*/true);
    for (int line = 0; line < count; ++line) {
        SetText(line, lines[line]);
        // Names and help lines alternate, so the odd lines are the help.
        if (line % 2 == 1) SetFontSize(line, SMALL_FONT_SIZE);
    }
    m_nScrollPos = 0;
    // Two lines make one entry, and four entries fit: 20 lines are 10 entries, which leaves 6
    // entry heights to scroll. With four or fewer the range is 0 and no bar is made.
    m_nScrollMax = std::max(count / 2 - DISP_ABI_COUNT, 0) * LIST_FONT_SIZE;

    InitButton(BTN_COUNT);
    CreateCloseButton(BTN_CLOSE);
    if (m_nScrollMax > 0) CreateScrollBar();
    SetTextScroll(GetBodyXPos(), GetBodyYPos(), GetBodyWidth(), TEXTAREA_HEIGHT);
    SetTextScrollPos(0, 0);
}

void CWin_Ability::Frame() {
    if (!IsDrawBody()) return;
    FrameScroll();
    if (IsCancel(BTN_CLOSE)) return Close();
    Update();
}

void CWin_Ability::FrameScroll() {
    // Clamping keeps the list from being dragged past either end.
    m_nScrollPos = std::clamp(m_nScrollPos + MouseLib::GetMoveVect().y, 0.0, m_nScrollMax);
    SetTextScrollPos(0, -static_cast<int>(m_nScrollPos));
}

namespace WinLib {

void OpenAbility() {
    const CPObj_Mons* member = GetStatusWork();
    if (member) WindowRules::MakeModal(WindowRules::Restart(Sys().m_winAbility, *member));
}

bool IsCloseAbility() {
    return WindowRules::IsClosed(Sys().m_winAbility);
}

}  // namespace WinLib
