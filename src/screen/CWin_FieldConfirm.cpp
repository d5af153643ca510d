/*
 * Shows the name, mode and icon of a map point and records the answer. The window does not close
 * itself on an answer: the decision stays readable through GetDecide until Close or the next Open
 * clears it.
 */
#include "screen/CWin_FieldConfirm.h"

#include <array>

#include "app/GameLib.h"
#include "base/GAME.h"
#include "base/UTF8.h"
#include "display/CChrPrm.h"
#include "display/CChrWork.h"

namespace {

constexpr int WINDOW_WCOUNT = 18;
constexpr int WINDOW_HCOUNT = 5;
enum Line { TEXT_PLACE, TEXT_MODE, TEXT_COUNT };

}  // namespace

void CWin_FieldConfirm::Open(std::u16string_view place, int icon, int mode) {
    m_nDecide = RES_NONE;
    SetFlag(F_NOCHG_COLOR | F_INPUT);
    DefaultOpen(Def::HALF_WIDTH, Def::HALF_HEIGHT, WINDOW_WCOUNT, WINDOW_HCOUNT, MODE_CENTER, F_OK_BTN | F_CLOSE_BTN);
    CreateText(TEXT_COUNT, ALIGN_LEFT);
    InitButton(BTN_COUNT);
    SetArrange(std::array{
        Layout::Text(TEXT_PLACE, place, 4, 1),
        Layout::Text(TEXT_MODE, mode == GAME::POSMODE_MOVE ? UTF8::POSMODE_MOVE : UTF8::POSMODE_NAVI, 3, 6),
    });
    CreateOKButton(BTN_OK);
    CreateCloseButton(BTN_CLOSE, F_OK_BTN);
    // The picture is a button only so that it can be placed in the window; Frame does not ask for
    // it.
    if (CChrWork* image = CreateButton(BTN_IMAGE, CChrPrm::PRM_BMPAREA, 0, 0)) {
        GameLib::SetImageIcon(*image, Def::IMG_MAP_POINT, icon, 0, 0, GAME::MAPPOINT_CHIP_SIZE,
                              GAME::MAPPOINT_CHIP_SIZE, CDrawDisplay::F_TOPLEFT);
        image->SetScale(Def::DISPLAY_SCALE);
    }
}

void CWin_FieldConfirm::Frame() {
    if (!IsDrawBody()) return;
    if (IsOK(BTN_OK)) {
        m_nDecide = RES_OK;
    } else if (IsCancel(BTN_CLOSE)) {
        m_nDecide = RES_NG;
    }
}

void CWin_FieldConfirm::Close() {
    // Cleared so that an old answer is not read after closing.
    m_nDecide = RES_NONE;
    Close_();
}
