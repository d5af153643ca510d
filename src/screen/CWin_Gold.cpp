/*
 * Shows one amount in a small window: the gold, or the held count of one item. The mode chosen on
 * opening selects a row of COUNTERS, and Frame builds the line anew whenever it is drawn, so
 * changes in the bag or the purse appear without a call. The functions at the end all share the
 * single window m_winGold.
 */
#include "screen/CWin_Gold.h"

#include <algorithm>

#include "base/GAME.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "player/ItemLib.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int WIN_XPOS = 512;
constexpr int WIN_YPOS = 12;
constexpr int WIN_WIDTH = 276;
constexpr int WIN_HEIGHT = 54;

struct Counter {
    CWin_Gold::DispMode mode;
    std::u16string_view label;
    int item;
    // A longer label therefore needs a smaller number here.
    int places;  // what the label leaves of the line
};

// clang-format off
constexpr Counter COUNTERS[] = {
    {CWin_Gold::DISPMODE_TAIL,  UTF8::TAIL,  GAME::ITEMNO_TAIL,   5},
    {CWin_Gold::DISPMODE_BRAVE, UTF8::BRAVE, GAME::ITEMNO_BRAVE,  2},
    {CWin_Gold::DISPMODE_BOOK,  UTF8::BOOK,  GAME::ITEMNO_BOOK,   5},
    {CWin_Gold::DISPMODE_GTAIL, UTF8::GTAIL, GAME::ITEMNO_GTAIL,  3},
    {CWin_Gold::DISPMODE_MAT_F, UTF8::MAT_F, GAME::ITEMNO_F_DROP, 3},
    {CWin_Gold::DISPMODE_MAT_W, UTF8::MAT_W, GAME::ITEMNO_W_DROP, 3},
    {CWin_Gold::DISPMODE_MAT_A, UTF8::MAT_A, GAME::ITEMNO_A_DROP, 3},
    {CWin_Gold::DISPMODE_MAT_E, UTF8::MAT_E, GAME::ITEMNO_E_DROP, 3},
    {CWin_Gold::DISPMODE_UKON,  UTF8::MAT_U, GAME::ITEMNO_UKON,   3},
};
// clang-format on

std::u16string LineFor(CWin_Gold::DispMode mode) {
    const Counter* counter = std::ranges::find(COUNTERS, mode, &Counter::mode);
    // DISPMODE_GOLD has no row in the table and ends up here, as would a new mode without a row.
    if (counter == std::end(COUNTERS)) return UTF8::GetGold();
    // The count is of the bag, read afresh at each call. A label with 3 places has its count set
    // in a field of three.
    return StrLib::Concat(counter->label, StrLib::NumberSpaceZ(ItemLib::GetCount(counter->item), counter->places));
}

CWin_Gold::DispMode MaterialMode(int item) {
    switch (item) {
        case GAME::ITEMNO_W_DROP: return CWin_Gold::DISPMODE_MAT_W;
        case GAME::ITEMNO_A_DROP: return CWin_Gold::DISPMODE_MAT_A;
        case GAME::ITEMNO_E_DROP: return CWin_Gold::DISPMODE_MAT_E;
        case GAME::ITEMNO_UKON: return CWin_Gold::DISPMODE_UKON;
        // Takes ITEMNO_F_DROP and also items without a case of their own, so a new material needs
        // a case here besides its row in COUNTERS.
        default: return CWin_Gold::DISPMODE_MAT_F;
    }
}

}  // namespace

void CWin_Gold::Open(DispMode mode) {
    // Set before the first Frame, which picks its line by it.
    m_nDispMode = mode;
    DefaultOpenPixel(WIN_XPOS, WIN_YPOS, WIN_WIDTH, WIN_HEIGHT, MODE_LT, F_ALWAYS_CTRL);
    CreateText(1, ALIGN_LEFT);
}

void CWin_Gold::Frame() {
    if (IsDrawBody()) SetText(0, LineFor(m_nDispMode));
}

namespace WinLib {

using WindowRules::OpenIfClosed;

void OpenGold() {
    // Acts only while the window is closed. If another counter is showing, it stays, so call
    // CloseGold first to change over; the same holds for the next four functions.
    OpenIfClosed(Sys().m_winGold, CWin_Gold::DISPMODE_GOLD);
}

void OpenTail() {
    OpenIfClosed(Sys().m_winGold, CWin_Gold::DISPMODE_TAIL);
}

void OpenGTail() {
    OpenIfClosed(Sys().m_winGold, CWin_Gold::DISPMODE_GTAIL);
}

void OpenBrave() {
    OpenIfClosed(Sys().m_winGold, CWin_Gold::DISPMODE_BRAVE);
}

void OpenBook() {
    OpenIfClosed(Sys().m_winGold, CWin_Gold::DISPMODE_BOOK);
}

void OpenMateral(int item) {
    const CWin_Gold::DispMode mode = MaterialMode(item);
    // Here an open window is switched to the new material instead, so that the display can follow
    // a changing choice without closing. If it was closed, opening it has already set the mode.
    if (!OpenIfClosed(Sys().m_winGold, mode)) Sys().m_winGold->UpdateDispMode(mode);
}

void CloseGold() {
    WindowRules::Close(Sys().m_winGold);
}

}  // namespace WinLib
