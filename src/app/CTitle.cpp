/*
 * Builds the title's picture, its two-item menu and the version window, and takes the last two
 * down again in Release. The picture is left to the scene, which clears the picture works itself.
 */
#include "app/CTitle.h"

#include "app/GameLib.h"
#include "app/Main.h"

namespace {

constexpr int MENU_XPOS = 120;
constexpr int START_YPOS = 140;
constexpr int CREDIT_YPOS = 210;

constexpr int VERWIN_XPOS = 500;
constexpr int VERWIN_YPOS = Def::SCR_HEIGHT - 120;
constexpr int VERWIN_W_COUNT = 8;
constexpr int VERWIN_H_COUNT = 1;

}  // namespace

void CTitle::Create() {
    Main& sys = Sys();
    sys.SetMouseUp();
    // Cleared first, so that only the title's picture is left among these works.
    GameLib::ClearEfcCChrWork();
    GameLib::CreateEfcCChrWork(CChrPrm::PRM_TITLE, 0, 0);

    // MENU_COUNT ends the enum, so it is also the number of items to make room for.
    m_Menu.Create(*sys.m_Parent, MENU_COUNT, Def::SE_SELECT);
    m_Menu.SetItem(MENU_START, CChrPrm::PRM_BTN_START, MENU_XPOS, START_YPOS);
    m_Menu.SetItem(MENU_CREDIT, CChrPrm::PRM_BTN_CREDIT, MENU_XPOS, CREDIT_YPOS);
    sys.ResetMouseButton();

    m_winVer.Open(CWin_Base::MODE_LT, VERWIN_XPOS, VERWIN_YPOS, VERWIN_W_COUNT, VERWIN_H_COUNT,
                  CTextSprite::ALIGN_CENTER);
    m_winVer.SetText(0, GameLib::GetVersion());
    sys.EntryWindow(m_winVer);
}

void CTitle::Release() {
    m_Menu.Release();
    m_winVer.Close();
}
