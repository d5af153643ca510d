/*
 * Turns a list into text rows, keeps one of them lit and holds the chosen row until GetDecide
 * takes it. Frame handles the pointer, the arrow keys, scrolling, the close button and then the
 * choice, so a click is matched against rows that have already scrolled. m_nSelect is the lit row,
 * m_nFirstSelect the row a touch began on, and m_nDecide the answer. Draw places the light from
 * m_nSelect and m_nScrollPos.
 */
#include "window/CWin_Select.h"

#include <algorithm>
#include <utility>

#include "app/DefLib.h"
#include "app/Main.h"
#include "base/CSelObject.h"
#include "base/GAME.h"
#include "display/CDrawDisplay.h"
#include "input/MouseLib.h"

namespace {

constexpr std::uint32_t SELECT_FOCUS_BG_COLOR = 0x0080FF;
constexpr std::uint32_t SELECT_NOUSE_BG_COLOR = 0x004088;
constexpr int SPARE_WIDTH = 8;

using Def::IsWeb;

}  // namespace

CWin_Select::CWin_Select() = default;
CWin_Select::~CWin_Select() = default;

void CWin_Select::Open(const CSelObject& list, int x, int y, int visibleRows, bool scroll, bool close, int cells,
                       int fontSize, int extraLines) {
    m_bScroll = scroll;
    // The row and extra line counts must be set before CreateRows, which derives the scroll range
    // and the number of text lines from them.
    m_nMenuCount = visibleRows;
    m_nExtraLines = extraLines;
    m_nOldSelMouseX = m_nOldSelMouseY = -1;
    m_bSetMouse = false;
    // On the web row 0 starts out lit as if by the keyboard, and the pointer takes the light only
    // by moving while over a row.
    m_bKeyCtrl = IsWeb();
    m_bMouseMove = !IsWeb();
    // Scroll builds a bar only when there is none, so dropping the old one gives the new opening a
    // bar of its own place and size.
    m_dspSScrollBar.reset();
    SetLineHeight(fontSize);

    ResetFlag(F_CLOSE_BTN);
    const int width = GetWidthText(cells == 0 ? list.GetLength() : cells) + SPARE_WIDTH +
                      (scroll && IsWeb() ? GAME::SCROLL_WIN_WEB_WIDTH : 0);
    DefaultOpenPixel(x, y, width, GetHeightText(visibleRows, close), MODE_LT, close ? F_CLOSE_BTN : 0);

    ReleaseButton();
    InitButton(SYSBTN_COUNT);
    CreateRows(list);
    // CreateRows has just lit the first row, but on phones none is lit before a touch.
    if (!IsWeb()) m_nSelect = NO_SELECT;
    if (close) CreateSystemButton(F_CLOSE_BTN);

    // The press that led to this opening must not choose a row as well.
    MouseLib::EndClick();
    MouseLib::EndPush();
    if (!IsWeb()) MouseLib::ResetPos();  // where the finger last was must not light a row
}

void CWin_Select::UpdateList(const CSelObject& list) {
    if (IsClose()) return;
    CreateRows(list);
    ShowText(GetShownBox().width == m_nWinWidth);  // else the opening shows them
    // The window may be standing still behind a modal one, so it cannot wait for its next frame.
    SetTextScrollPos(0, 0);
    Update();
}

void CWin_Select::CreateRows(const CSelObject& list) {
    m_nListCount = list.GetCount();
    m_nSelect = m_nListCount > 0 ? 0 : NO_SELECT;
    // Row numbers of the former list mean nothing in the new one, so a choice not yet taken is
    // dropped.
    m_nDecide = m_nFirstSelect = NO_SELECT;
    m_nScrollPos = 0;
    // With 12 rows, 5 visible and 30 pixels each, the range is 7 * 30 = 210; a list that fits gets
    // 0.
    m_nScrollMax = std::max(m_nListCount - m_nMenuCount, 0) * GetTextHeight();
    m_bKnobHeld = false;

    CreateText(m_nListCount + m_nExtraLines, ALIGN_LEFT, m_bScroll);
    for (int row = 0; row < m_nListCount; ++row) SetText(row, list.GetString(row));
    if (m_bScroll) SetScroll();
}

// Also turns scrolling on for a window opened without it; a closed window is left as it is.
void CWin_Select::SetScroll() {
    if (IsClose()) return;
    m_bScroll = true;
    if (m_nScrollMax > 0) {
        CreateScrollBar();
    } else {
        DeleteButton(SYSBTN_UP);
        DeleteButton(SYSBTN_DOWN);
    }
    SetTextScroll(GetTextXPos(), GetTextYPos(0), GetClientWidth(), GetClientHeight());
    SetTextScrollPos(0, 0);
}

void CWin_Select::SetAddText(std::u16string_view text, int extraLine, int x, int y, int fontSize) {
    if (extraLine < 0) return;
    // Extra lines are stored behind the rows, so their index depends on the present row count.
    // extraLine must stay below the number given to Open.
    const int line = m_nListCount + extraLine;
    SetText(line, text);
    SetTextPos(line, x, y);
    SetFontSize(line, fontSize);
}

void CWin_Select::Close() {
    m_dspSScrollBar.reset();
    Close_();
}

int CWin_Select::GetDecide() {
    return std::exchange(m_nDecide, NO_SELECT);
}

CWin_Base::Box CWin_Select::GetRowBox(int row) const {
    return {GetBodyXPos(), GetBodyYPos(row) - static_cast<int>(m_nScrollPos), RowWidth(), GetTextHeight()};
}

// Rows are equally high, so the top edge decides. With 5 visible rows of 30 pixels, scrolled by
// 60, rows 2 to 6 pass.
bool CWin_Select::IsRowInView(int row) const {
    const int top = GetRowBox(row).y;
    return row >= 0 && row < m_nListCount && top >= GetBodyYPos() && top <= GetBodyYPos(m_nMenuCount - 1);
}

// After pointer use the old positions are forgotten; after keyboard use they stay, and
// TrackPointer takes the first frame's pointer as resting.
void CWin_Select::Opened() {
    if (DefLib::IsLastCtrl_Key()) return;
    m_nOldSelMouseX = m_nOldSelMouseY = -1;
    Sys().m_nMouseX = Sys().m_nMouseY = -1;
}

void CWin_Select::Frame() {
    if (!IsDrawBody()) return;
    const int x = GetClientMouseX();
    const int y = GetClientMouseY();
    TrackPointer(x, y);
    if (IsWeb() && IsControl()) KeyControl();
    if (m_bScroll) Scroll();
    // Every frame: the light moves with the scroll, and only a pass that redraws ends the click that was taken.
    Update();

    if (GetFlag(F_CLOSE_BTN) && IsCancel(SYSBTN_CLOSE)) {
        Close();
        // Nothing may be chosen in a window that has just closed.
        return;
    }
    if (IsControl()) Select(x, y);
    // This comes after Select, which needs the touched row in the frame of the release.
    if (!IsWeb() && MouseLib::IsMouseUp()) m_nFirstSelect = NO_SELECT;
}

// The exchange yields false only on the first call after Open, so resting can hold in that frame
// alone.
void CWin_Select::TrackPointer(int x, int y) {
    // A pointer that merely rests over a list opened by the keyboard has not moved.
    const bool resting = !std::exchange(m_bSetMouse, true) && DefLib::IsLastCtrl_Key();
    m_bMouseMove = !resting && (x != m_nOldSelMouseX || y != m_nOldSelMouseY);
    m_nOldSelMouseX = x;
    m_nOldSelMouseY = y;
}

void CWin_Select::KeyControl() {
    if (TakeKey(KeyCodes::KEYCODE_UP)) {
        MoveLight(-1);
    } else if (TakeKey(KeyCodes::KEYCODE_DOWN)) {
        MoveLight(1);
    }
}

void CWin_Select::MoveLight(int step) {
    // What remains of a drag would otherwise scroll the list away from the row just lit.
    MouseLib::ClearMoveVect();
    m_bKeyCtrl = true;
    m_bMouseMove = false;
    if (m_nListCount == 0) return;
    // Without a lit row either arrow lights row 0; otherwise the light stops at both ends and does
    // not wrap.
    m_nSelect = m_nSelect == NO_SELECT ? 0 : std::clamp(m_nSelect + step, 0, m_nListCount - 1);
    if (!m_dspSScrollBar) return;
    const double pitch = GetTextHeight();
    // Scrolls no further than needed to show the row. With 5 visible rows of 30 pixels at position
    // 0, going to row 5 gives max(0, 30) = 30; going back to row 0 gives min(30, 0) = 0.
    ScrollTo(std::min(std::max(m_nScrollPos, (m_nSelect - m_nMenuCount + 1) * pitch), m_nSelect * pitch));
}

int CWin_Select::RowWidth() const {
    return GetBodyWidth() - (m_bScroll ? DefLib::GetScrollBarWidth() : 0);
}

int CWin_Select::RowAt(int x, int y) const {
    if (x < 0 || x >= RowWidth() || y < 0 || y >= m_nMenuCount * GetTextHeight()) return NO_SELECT;
    // With 30 pixel rows scrolled by 45, y = 20 gives 65 / 30, row 2. The test above keeps y from
    // being negative, so the cast rounds down.
    const int row = static_cast<int>(y + m_nScrollPos) / GetTextHeight();
    return row < m_nListCount ? row : NO_SELECT;
}

void CWin_Select::Select(int x, int y) {
    // Unless the keyboard has the light, it is worked out anew in each frame, so on the web it
    // goes out when the pointer leaves the rows.
    if (!m_bKeyCtrl) m_nSelect = IsWeb() ? NO_SELECT : m_nFirstSelect;
    if (IsWeb() && ControlSideBar()) return;

    const int row = RowAt(x, y);
    if (row != NO_SELECT && (!m_bKeyCtrl || m_bMouseMove)) LightByPointer(row);
    if (IsClick() && ChooseByClick(row != NO_SELECT)) {
        MouseLib::EndClick();
        return;
    }
    if (IsKeyDecide() && m_nSelect != NO_SELECT) m_nDecide = m_nSelect;
}

void CWin_Select::LightByPointer(int row) {
    if (IsWeb()) {
        m_nSelect = row;
        m_bKeyCtrl = false;
    } else if (m_nSelect == NO_SELECT && m_nFirstSelect == NO_SELECT) {
        m_nSelect = m_nFirstSelect = row;
    }
}

bool CWin_Select::ChooseByClick(bool overRow) {
    const int row = IsWeb() ? m_nSelect : m_nFirstSelect;
    // False leaves the click untaken, as Select ends it only after a choice.
    if (row == NO_SELECT || (!overRow && Def::EXECMODE != Def::EXECMODE_IPHONE)) return false;
    m_nDecide = row;
    if (!IsWeb()) m_nSelect = m_nFirstSelect = NO_SELECT;
    return true;
}

void CWin_Select::ScrollTo(double position) {
    // Only the number changes here; Scroll moves the text. An arrow key comes before Scroll and
    // shows in the same frame, the side bar comes after it and shows in the next.
    m_nScrollPos = std::clamp(position, 0.0, m_nScrollMax);
}

CWin_Base::Box CWin_Select::SideBarBox() const {
    const int width = DefLib::GetScrollBarWidth();
    return {m_nDstX + m_nWinWidth - width - 3, m_nDstY + 4, width, m_nMenuCount * GetTextHeight() + 6};
}

void CWin_Select::Scroll() {
    const Box bar = SideBarBox();
    if (!m_dspSScrollBar) {
        m_dspSScrollBar = std::make_unique<CDrawDisplay>();
        m_dspSScrollBar->Create(bar.width, bar.height);
        m_dspSScrollBar->SetPos(bar.x, bar.y);
        AddChild(*m_dspSScrollBar);
    }
    m_dspSScrollBar->DrawScrollBar(0, 0, bar.height, static_cast<int>(m_nScrollPos), static_cast<int>(m_nScrollMax));
    // A window not in use still draws its bar but does not follow drags.
    if (IsNoUse()) return;

    // A drag anywhere on the screen scrolls, and its vector dies away by itself after the release.
    if (!m_bKnobHeld) ScrollTo(m_nScrollPos + MouseLib::GetMoveVect().y);
    SetTextScrollPos(0, -static_cast<int>(m_nScrollPos));
}

// True while the side bar has the pointer.
bool CWin_Select::ControlSideBar() {
    if (!m_dspSScrollBar || m_nScrollMax <= 0) return false;
    const CDrawDisplay& bar = *m_dspSScrollBar;
    const int x = GetMouseX();
    const int y = GetMouseY();

    if (m_bKnobHeld) {
        const int travel = SideBarBox().height - bar.GetScrollBarDragSize();
        // Counted from where the drag began, so the list keeps in step with the knob. With a
        // travel of 200 and a range of 600, 50 pixels down scroll by 150.
        if (travel > 0) ScrollTo(m_nDragStartScrY + (y - m_nDragStartY) * m_nScrollMax / travel);
        if (MouseLib::IsMouseUp()) {
            // Letting go is neither a click on the bar nor a flick of the list.
            m_bKnobHeld = false;
            MouseLib::EndClick();
            MouseLib::ClearMoveVect();
        }
        return true;
    }
    if (bar.IsScrollDragKnobIn(x, y) && MouseLib::IsDown()) {
        m_bKnobHeld = true;
        m_nDragStartY = y;
        m_nDragStartScrY = m_nScrollPos;
        return true;
    }
    if (bar.IsScrollDragBarIn(x, y) && MouseLib::IsClick()) {
        const bool above = DefLib::ConvDisplayYPos(y) < bar.GetScrollDragYPos();
        // A click beside the knob scrolls by one window height towards it, and ScrollTo stops at
        // the ends.
        ScrollTo(m_nScrollPos + (above ? -GetClientHeight() : GetClientHeight()));
        MouseLib::EndClick();
        return true;
    }
    return false;
}

void CWin_Select::Draw() {
    if (!DrawFrame() || !IsOpened() || m_nSelect == NO_SELECT) return;
    const int rowTop = m_nSelect * GetTextHeight() - static_cast<int>(m_nScrollPos);
    // The light is cut to the visible rows. With 30 pixel rows scrolled by 45, row 1 starts at -15
    // and is painted from 0 to 15.
    const int top = std::max(rowTop, 0);
    const int bottom = std::min(rowTop + GetTextHeight(), m_nMenuCount * GetTextHeight());
    if (bottom <= top) return;
    FillBox({GetBodyXPos(), GetBodyYPos() + top, RowWidth(), bottom - top},
            IsControl() ? SELECT_FOCUS_BG_COLOR : SELECT_NOUSE_BG_COLOR);
}
