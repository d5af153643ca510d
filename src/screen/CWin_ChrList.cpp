/*
 * Turns an endless strip of party icons and tells which member lies under a fixed cursor. Open
 * collects the members and resets the position. In each drawn frame while the window is in use,
 * the keys are tried first and the drag only if no key was taken; both leave a wrapped row in
 * m_nAbsorbPos. DrawImage and GetSelectChr read that row alone, so the icon shown on the cursor
 * and the selected member agree.
 */
#include "screen/CWin_ChrList.h"

#include <cmath>

#include "app/GameLib.h"
#include "display/CChrPrm.h"
#include "display/CChrWork.h"
#include "input/KeyCodes.h"
#include "input/MouseLib.h"
#include "player/PlayerLib.h"

namespace {

constexpr int WINDOW_XPOS = 676;
constexpr int WINDOW_YPOS = 12;
constexpr int WINDOW_WIDTH = 112;
constexpr int WINDOW_HEIGHT = 400;

constexpr int DISP_CHAR_SIZE = Def::IMG_PARTY_ICON_SIZE;
constexpr int IMG_HEIGHT = (WINDOW_HEIGHT - 2 * CWin_Base::PADDING_H) / 2;
constexpr int CURSOR_YPOS = (IMG_HEIGHT - DISP_CHAR_SIZE) / 2;
constexpr int NOT_DRAWN = -9999;

constexpr int SNAP_RANGE = 6;       // on either side of an icon
constexpr double UNSNAP_SPEED = 2;  // a snapped strip ignores moves up to this

// The scroll marks take the other two.
constexpr int BTN_IMAGE = 0;
constexpr int MAX_BTN = CWin_Base::SYSBTN_COUNT;

// Into 0 to turn, from either side.
template <class Number>
Number Wrap(Number position, int turn) {
    while (position < 0) position += turn;
    while (position >= turn) position -= turn;
    // A tiny negative double can round to turn itself when turn is added, so the upper loop has to
    // come second; it brings that case back to 0.
    return position;
}

}  // namespace

void CWin_ChrList::Open() {
    CreateList();
    m_nScrollPos = m_nAbsorbPos = 0;
    m_bAbsorb = false;
    // DrawImage skips a row it has already drawn. A wrapped row is never negative, so this value
    // forces the first drawing.
    m_nDrawScrollPos = NOT_DRAWN;

    DefaultOpenPixel(WINDOW_XPOS, WINDOW_YPOS, WINDOW_WIDTH, WINDOW_HEIGHT, MODE_LT, F_NOCHG_COLOR);
    InitButton(MAX_BTN);
    CChrWork& image = *CreateButton(BTN_IMAGE, CChrPrm::PRM_BMPAREA, 0, 0);
    image.EnableBitmap(DISP_CHAR_SIZE, IMG_HEIGHT);
    image.SetBitmapScale(Def::DISPLAY_SCALE);
    CreateScrollBar();
}

void CWin_ChrList::CreateList() {
    m_aList.clear();
    for (CPObj_Mons& member : PlayerLib::GetSaveData().m_aMons) {
        if (member.IsExist()) m_aList.push_back(&member);
    }
    // The strip is never shorter than two icons.
    while (m_aList.size() < 2) m_aList.push_back(m_aList.empty() ? &PlayerLib::GetMons(0) : m_aList.front());
}

int CWin_ChrList::GetScrollMax() const {
    return static_cast<int>(m_aList.size()) * DISP_CHAR_SIZE;
}

CPObj_Mons* CWin_ChrList::GetSelectChr() const {
    // Half an icon is added to round to the nearest. With three icons, a position 2.6 icons down
    // becomes 3.1, cut to 3, and the remainder gives index 0. The position must not be negative,
    // as the remainder is unsigned.
    return m_aList[(m_nAbsorbPos + DISP_CHAR_SIZE / 2) / DISP_CHAR_SIZE % m_aList.size()];
}

void CWin_ChrList::Frame() {
    if (!IsDrawBody()) return;
    if (!IsNoUse() && !FrameScroll_Keyboard()) FrameScroll_Mouse();
    DrawImage();
}

bool CWin_ChrList::FrameScroll_Keyboard() {
    const int step = TakeKey(KeyCodes::KEYCODE_UP) ? -1 : TakeKey(KeyCodes::KEYCODE_DOWN) ? 1 : 0;
    if (step == 0) return false;
    const int icon = static_cast<int>(m_nScrollPos) / DISP_CHAR_SIZE + step;
    m_nScrollPos = m_nAbsorbPos = Wrap(icon * DISP_CHAR_SIZE, GetScrollMax());
    // Movement gathered so far would otherwise pull the strip off the icon in the next frame.
    MouseLib::ClearMoveVect();
    return true;
}

void CWin_ChrList::FrameScroll_Mouse() {
    // Halved because a row of the strip covers two pixels of the screen.
    const double move = 0.5 * MouseLib::GetMoveVect().y;
    if (!m_bAbsorb || std::abs(move) > UNSNAP_SPEED) m_nScrollPos += move;
    m_nScrollPos = Wrap(m_nScrollPos, GetScrollMax());

    const int row = static_cast<int>(m_nScrollPos);
    // Shifting by the range before the remainder makes both sides of an icon one band, from -6 to
    // 5. Three rows past an icon gives 3 and three rows before the next gives -3; subtracting it
    // lands on the icon either way. The latter can reach the full turn, hence the Wrap below.
    const int past = (row + SNAP_RANGE) % DISP_CHAR_SIZE - SNAP_RANGE;  // negative just before an icon
    m_bAbsorb = past < SNAP_RANGE;
    m_nAbsorbPos = Wrap(m_bAbsorb ? row - past : row, GetScrollMax());
}

void CWin_ChrList::DrawImage() {
    const int top = Wrap(m_nAbsorbPos - CURSOR_YPOS, GetScrollMax());
    if (top == m_nDrawScrollPos) return;
    m_nDrawScrollPos = top;

    CChrWork& image = *GetButton(BTN_IMAGE);
    image.ClearBitmap();
    // Starts at or above the upper edge, so that the first icon may be cut off, and keeps top + y
    // on a multiple of the icon size.
    for (int y = -(top % DISP_CHAR_SIZE); y < IMG_HEIGHT; y += DISP_CHAR_SIZE) {
        const CPObj_Mons& member = *m_aList[(top + y) / DISP_CHAR_SIZE % m_aList.size()];
        GameLib::WriteImageNS(image, Def::IMG_PARTY_ICON, member.GetIconNo(), 0, y, CDrawDisplay::F_TOPLEFT);
    }
    GameLib::WriteImageNS(image, Def::IMG_ICON_CURSOR, 0, 0, CURSOR_YPOS, CDrawDisplay::F_TOPLEFT);
}
