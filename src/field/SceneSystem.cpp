// The system menu: settings, help and the way back to the title.
#include "app/AdLib.h"
#include "app/GameLib.h"
#include "base/GAME.h"
#include "base/UTF8.h"
#include "field/CScena_MainMenu.h"
#include "screen/CWin_Setting.h"
#include "screen/HelpPages.h"
#include "screen/WinLib.h"
#include "window/CWin_Select.h"
#include "window/CWin_SysYesNo.h"

namespace {

// Runs the system menu, whose list stands beside the volume window and a slip that explains the
// selected row. Frame_System refreshes the slip, and once a row is chosen it closes all three
// windows and starts the row's mode. Those modes end in LeaveMenu, apart from the title question,
// which changes the scene or opens the menu anew.
constexpr int SLIP_XPOS = 304;
constexpr int SLIP_YPOS = 12;
constexpr int SLIP_CELLS = 14;
constexpr int SLIP_LINES = 6;
constexpr int TWEET_LINE = 5;  // level with the tweet button

void CloseSystemList() {
    WinLib::CloseSelect();
    WinLib::CloseVolume();
    WinLib::CloseSlipHelp();
}

void UpdateSystemHelp() {
    int line = 0;
    // Shifted by one: row 0 reads entry 1, and a selection of -1 reads entry 0.
    for (const std::u16string_view text : Help::SYSTEM_HELP[WinLib::GetSelect() + 1]) {
        WinLib::SetSlipHelpText(line++, text);
    }
}

}  // namespace

void CScena_MainMenu::OpenSystemList() {
    OpenMenuList(m_SelSystem);
    WinLib::OpenVolume(GAME::VOLWIN_MENU_XPOS, GAME::VOLWIN_YPOS);
    WinLib::OpenSlipHelp(SLIP_XPOS, SLIP_YPOS, SLIP_CELLS, SLIP_LINES);
    WinLib::SetSlipHelpText(TWEET_LINE, UTF8::MAINMENU_TWEET_BUTTON);
}

// Also the way out of the debug list, where Frame_System has already closed the volume window and
// the slip.
void CScena_MainMenu::Exit_Frame_System() {
    CloseSystemList();
    LeaveMenu();
}

void CScena_MainMenu::Frame_System() {
    if (WinLib::IsCloseSelect()) return Exit_Frame_System();
    UpdateSystemHelp();
    const int row = WinLib::GetDecide();
    if (row == CWin_Select::NO_SELECT) return;
    CloseSystemList();
    switch (row) {
        case SEL_SYSTEM_SETTING: return StartMode(MODE_SYSTEM_SETTING);
        case SEL_SYSTEM_HELP: return StartMode(MODE_SYSTEM_HELP);
        case SEL_SYSTEM_TITLE: return StartMode(MODE_SYSTEM_TITLE);
        default: return StartMode(MODE_SYSTEM_DEBUG);
    }
}

void CScena_MainMenu::Frame_System_Setting() {
    if (!WinLib::IsCloseSetting()) return;
    // Goes on to the control layout without LeaveMenu, so the menu buttons stay disabled in
    // between.
    if (WinLib::GetSettingResult() == CWin_Setting::RES_CONTROL) return StartMode(MODE_SYSTEM_SETTING_CTRL);
    LeaveMenu();
}

void CScena_MainMenu::Frame_System_Setting_Ctrl() {
    if (!WinLib::IsCloseCtrl()) return;
    GameLib::Save();
    LeaveMenu();
}

void CScena_MainMenu::Frame_System_Help() {
    if (WinLib::IsCloseHelp()) LeaveMenu();
}

void CScena_MainMenu::Frame_System_Title() {
    switch (WinLib::GetYesNoWindowButton()) {
        case CWin_SysYesNo::RES_OK:
            // The save comes before the play time ends and the title scene starts.
            GameLib::Save();
            GameLib::EndPlayTime();
            WinLib::CloseYesNoWindow();
            Start(Def::SCENA_TITLE);
            return AdLib::Update(AdList::OPEN);
        // Frame_System closed the menu's windows before the question, so StartMode is needed to
        // open them again.
        case CWin_SysYesNo::RES_NG: WinLib::CloseYesNoWindow(); return StartMode(MODE_SYSTEM);
        default: return;
    }
}
