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
    WindowRules::Remove(Sys().m_winSaveError);
    CWin_Slip& slip = WindowRules::Made(Sys().m_winSaveError);
    slip.Open(CWin_Base::MODE_CENTER, Def::SCR_WIDTH / 2, SAVE_ERROR_YPOS, static_cast<int>(UTF8::SAVE_FAILED.size()), 1,
              CWin_Base::ALIGN_CENTER);
    slip.SetFlag(CWin_Base::F_NOCHG_COLOR);
    slip.SetText(0, UTF8::SAVE_FAILED);
    slip.SetTimer(SAVE_ERROR_TIME);
    // Not through Main::EntryWindow: the menu or message that the player is in keeps the focus.
    Sys().m_Window->Entry(slip);
}

}  // namespace WinLib
