/*
 * Shows a one-line notice in a slot of its own, so it does not replace the place name, and starts
 * over with its full time if another failure comes while it is open.
 */
#include "base/UTF8.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"
#include "window/CWin_Slip.h"

namespace WinLib {
namespace {

constexpr int SAVE_ERROR_YPOS = 110;  // under the place name
constexpr int SAVE_ERROR_TIME = 3 * Def::SYSTEM_FRAME;

}  // namespace

void OpenSaveError() {
    // One cell for each UTF-16 unit of the text, so the slip's width follows the message.
    const int cells = static_cast<int>(UTF8::SAVE_FAILED.size());
    CWin_Slip& slip = WindowRules::Reopen(Sys().m_winSaveError, CWin_Base::MODE_CENTER, Def::SCR_WIDTH / 2,
                                          SAVE_ERROR_YPOS, cells, 1, CWin_Base::ALIGN_CENTER);
    slip.SetFlag(CWin_Base::F_NOCHG_COLOR);
    slip.SetText(0, UTF8::SAVE_FAILED);
    slip.SetTimer(SAVE_ERROR_TIME);
}

}  // namespace WinLib
