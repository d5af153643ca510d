/*
 * Runs the title as three modes: the menu, the credits window, and a wait for the fade before the
 * save slots. Init builds the picture and menu, Frame acts on the current mode, and Release closes
 * what they opened. The menu is polled in the title mode only, so it cannot be used behind the
 * credits.
 */
#include "app/CScena_Title.h"

#include "app/AdLib.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"
#include "window/CWinManage.h"

void CScena_Title::Init() {
    GameLib::ResetSysFlag(Def::SYS_DRAW_CREDIT);
    StartMode(MODE_TITLE);
    m_Title.Create();
    GameLib::SetWallPaper(Def::IMG_BG_PLAIN);
    WinLib::Top();  // above the title's pictures, which joined the stage later
    Sys().InitTitle();
    GameLib::FadeOut(Def::FADE_FRAME);
    DefLib::FadeBattleBGM();
    AdLib::On();
}

void CScena_Title::Frame() {
    switch (m_nMode) {
        case MODE_TITLE: Frame_Title(); break;
        case MODE_CREDIT:
            if (m_winCredit.IsClose()) StartMode(MODE_TITLE);
            break;
        case MODE_FADE:
            // Choosing Start begins no fade of its own; this waits for one still running, such as
            // that from Init.
            if (GameLib::IsFade()) break;
            PlayerLib::SetSaveFileNo(0);
            Start(Def::SCENA_SAVEDATA);
            break;
    }
}

void CScena_Title::Release() {
    m_winCredit.Close();
    m_Title.Release();
    Sys().ClearChrWork();
    WinLib::CloseVolume();
}

void CScena_Title::StartMode(Mode mode) {
    m_nMode = mode;
    // Also runs on the return from the credits, not just from Init.
    if (mode == MODE_TITLE) WinLib::OpenVolume(GAME::VOLWIN_TITLE_XPOS, GAME::VOLWIN_YPOS);
    if (mode == MODE_CREDIT) OpenCredit();
}

void CScena_Title::Frame_Title() {
    const int item = m_Title.Frame();
    if (item == CTitle::MENU_START) StartMode(MODE_FADE);
    if (item == CTitle::MENU_CREDIT) StartMode(MODE_CREDIT);
}

void CScena_Title::OpenCredit() {
    m_winCredit.OpenWindow();
    Sys().EntryWindow(m_winCredit);
    Sys().m_Window->SetModal(m_winCredit);
}
