/*
 * Shows a panel for each save slot and a menu to go back, and turns the player's choice into a
 * scene switch. Frame polls the panels in the main mode and the yes/no window while a question is
 * open. Both ways into the game set or clear SYS_NEW_GAME first, because Start runs the next
 * scene's Init before it returns.
 */
#include "app/CScena_SaveData.h"

#include "app/GameLib.h"
#include "app/Main.h"
#include "base/UTF8.h"
#include "display/CFade.h"
#include "input/MouseLib.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"
#include "window/CWin_SysYesNo.h"

namespace {

constexpr int WINDOW_XPOS = 8;
constexpr int WINDOW_YPOS = 12;
// The distance from one panel's top to the next: slots 0, 1 and 2 lie at 12, 152 and 292.
constexpr int WINDOW_INT = 140;

}  // namespace

void CScena_SaveData::Init() {
    Main& sys = Sys();
    sys.m_Fade->None();
    MouseLib::EndClick();  // the one that chose Start
    sys.ResetFlag(Def::SYS_DRAW_CREDIT);

    m_nMode = MODE_MAIN;
    for (int slot = 0; slot < GAME::SAVEDATA_COUNT; ++slot) {
        m_awinSave[slot].OpenWindow(PlayerLib::GetSaveData(slot), WINDOW_XPOS, WINDOW_YPOS + WINDOW_INT * slot);
        sys.EntryWindow(m_awinSave[slot]);
    }
    m_winMenu.OpenWindow();
    sys.EntryWindow(m_winMenu);
}

void CScena_SaveData::Frame() {
    if (m_nMode == MODE_MAIN) {
        Frame_Main();
    } else {
        Frame_NewCheck();
    }
}

void CScena_SaveData::Release() {
    for (CWin_SaveData& panel : m_awinSave) panel.Close();
    m_winMenu.Close();
}

void CScena_SaveData::Frame_Main() {
    for (int slot = 0; slot < GAME::SAVEDATA_COUNT; ++slot) {
        switch (m_awinSave[slot].GetDecide()) {
            // The return matters: Continue has switched scenes by then and Release has closed
            // these panels.
            case CWin_SaveData::BTN_START: Continue(slot); return;
            case CWin_SaveData::BTN_NEW: NewGame(slot); return;
            default: break;
        }
    }
    if (m_winMenu.GetResult() == CWin_SaveMenu::BTN_CLOSE) Start(Def::SCENA_TITLE);
}

void CScena_SaveData::Frame_NewCheck() {
    const int answer = WinLib::GetYesNoWindowButton();
    if (answer == CWin_SysYesNo::RES_NONE) return;
    m_nMode = MODE_MAIN;
    // After a yes this scene is already released when the question is closed below; the object
    // itself lives on.
    if (answer == CWin_SysYesNo::RES_OK) StartAfresh(m_nFileNo);
    WinLib::CloseYesNoWindow();
}

void CScena_SaveData::Continue(int slot) {
    PlayerLib::SetSaveFileNo(slot);
    GameLib::ResetSysFlag(Def::SYS_NEW_GAME);
    Start(Def::SCENA_MAINMENU);
}

void CScena_SaveData::NewGame(int slot) {
    // The slot becomes current before the question, and a refusal does not change it back.
    PlayerLib::SetSaveFileNo(slot);
    if (!GameLib::IsExistSaveData(slot)) {
        StartAfresh(slot);
        return;
    }
    m_nFileNo = slot;
    m_nMode = MODE_NEW_CHECK;
    WinLib::OpenYesNoWindow(UTF8::NEW_CHECK);
}

void CScena_SaveData::StartAfresh(int slot) {
    GameLib::InitSaveData(slot);
    GameLib::SetSysFlag(Def::SYS_NEW_GAME);
    Start(Def::SCENA_MAINMENU);
}
