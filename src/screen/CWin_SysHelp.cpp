/*
 * Opens a slip of text lines with one picture button on it; the functions below keep a flag in the
 * shared screen state raised from its opening to its closing.
 */
#include "screen/CWin_SysHelp.h"

#include "display/CChrPrm.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

void CWin_SysHelp::OpenWindow(int x, int y, int cells, int lines) {
    Open(MODE_LT, x, y, cells, lines, ALIGN_LEFT);
    InitButton(1);
    // The target is a screen position, so the body's corner, known once the window is open, is
    // taken off.
    CreateButton(0, CChrPrm::PRM_TWITTER, Def::TWITTER_XPOS - GetBodyXPos(), Def::TWITTER_YPOS - GetBodyYPos());
}

namespace WinLib {

void OpenSlipHelp(int x, int y, int cells, int lines) {
    Sys().m_bTwitterButton = true;
    WindowRules::OpenIfClosed(Sys().m_winSlipHelp, x, y, cells, lines);
}

void SetSlipHelpText(int line, std::u16string_view text) {
    if (Sys().m_winSlipHelp) Sys().m_winSlipHelp->SetText(line, text);
}

void CloseSlipHelp() {
    Sys().m_bTwitterButton = false;
    WindowRules::Close(Sys().m_winSlipHelp);
}

}  // namespace WinLib
