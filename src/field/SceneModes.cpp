// The game scene's modes: what entering each does, and the routine that runs its frames.
#include "app/Main.h"
#include "base/GAME.h"
#include "base/UTF8.h"
#include "field/CMovePos.h"
#include "field/CScena_MainMenu.h"
#include "input/MouseLib.h"
#include "screen/WinLib.h"

namespace {

// Drives the scene as a state machine over m_nMode. StartMode records the old mode, sets the new
// one and lets EnterMode open its windows at once; RunMode then calls that mode's frame routine,
// which polls the windows and picks the next mode. Routines that return to a window still open
// assign m_nMode directly and so skip EnterMode. Values a mode needs, such as m_nSelectPos,
// m_nEventNo or m_nEquipPos, must be set before StartMode is called.
void LockStatusWindows() {
    WinLib::SetUseStatus(false);
    WinLib::SetUseChrList(false);
}

}  // namespace

void CScena_MainMenu::CreateSelectObject() {
    m_SelStatus.Add(UTF8::MAINMENU_STATUS_STATUS, SEL_STATUS_STATUS);
    m_SelStatus.Add(UTF8::MAINMENU_STATUS_ARRANGE, SEL_STATUS_ARRANGE);
    m_SelStatus.Add(UTF8::MAINMENU_STATUS_MONSTER, SEL_STATUS_MONSTER);

    m_SelSystem.Add(UTF8::MAINMENU_SYSTEM_SETTING, SEL_SYSTEM_SETTING);
    m_SelSystem.Add(UTF8::MAINMENU_SYSTEM_HELP, SEL_SYSTEM_HELP);
    m_SelSystem.Add(UTF8::MAINMENU_SYSTEM_TITLE, SEL_SYSTEM_TITLE);
    // Without this row nothing in Frame_System leads to the debug mode. The statement must still
    // compile in every build, since the method is not a template.
    if constexpr (Def::DEBUG_MODE) m_SelSystem.Add(u"Debug", SEL_SYSTEM_DEBUG);

    // Filled in every build, though the list is opened only from the row above.
    m_SelDebug.Add(u"DebMode", SEL_DEBUG_1);
    m_SelDebug.Add(u"Level+10", SEL_DEBUG_2);
    m_SelDebug.Add(u"Gold", SEL_DEBUG_3);
    m_SelDebug.Add(u"Material", SEL_DEBUG_4);
    m_SelDebug.Add(u"AP+1000", SEL_DEBUG_5);
}

// Counts the help page and the error slip as part of arranging, since both lie over the arrange
// screen.
bool CScena_MainMenu::IsModeArrange() const {
    return m_nMode == MODE_STATUS_ARRANGE || m_nMode == MODE_STATUS_ARRANGE_HELP || m_nMode == MODE_STATUS_ARRANGE_ERR;
}

// Keeps one step of history, which a second StartMode overwrites; Frame_Status_Help uses it to
// find its way back. The click is ended before the new mode begins, or the click that asked for
// the status help would also close it.
void CScena_MainMenu::StartMode(Mode mode) {
    m_nOldMode = m_nMode;
    m_nMode = mode;
    MouseLib::EndClick();
    EnterMode();
}

// Runs once for each StartMode, not for a direct assignment to m_nMode. There is no default case,
// so a new mode needs its own case both here and in RunMode.
void CScena_MainMenu::EnterMode() {
    switch (m_nMode) {
        case MODE_FIELD: return CloseConfirm();
        case MODE_FIELD_CONFIRM: Sys().m_MovePos->Start(m_nSelectPos); return OpenConfirm(m_nSelectPos);
        case MODE_FIELD_EVENT:
            WinLib::CloseMainMenu();
            CloseConfirm();
            // With EVENT_NONE the windows still close and the mode still begins, but no event is
            // started.
            if (m_nEventNo != GAME::EVENT_NONE) m_Event.Start(m_nEventNo);
            return;
        case MODE_FIELD_DEAD: return StartFieldDead();
        case MODE_ROUTE_ERROR: return OpenRouteError();
        case MODE_ROUTE_MOVE: return StartRouteMove();

        case MODE_ITEM: return OpenItemList();
        case MODE_ITEM_COMFIRM: return OpenItemConfirm();
        case MODE_ITEM_USE: return OpenItemUse();
        // The warp's frame routine counts up before it looks, so zero makes its first step fall on
        // the first frame.
        case MODE_ITEM_USE_WARP: m_nItemCount = 0; return;

        case MODE_STATUS: return OpenStatusList();
        case MODE_STATUS_STATUS: return WinLib::OpenStatus();
        case MODE_STATUS_EQUIP: return WinLib::OpenEquip(m_nEquipPos);
        case MODE_STATUS_EQUIP_FULL: return WinLib::CreateModalSlip(UTF8::EQUIP_FULL);
        // The status window is paused while the help lies over it; Frame_Status_Help lifts the
        // pause.
        case MODE_STATUS_HELP: WinLib::PauseStatus(true); return WinLib::OpenOverHelp_Status();
        // The lock on the status windows lasts until EndLearning, which serves both learning
        // lists.
        case MODE_STATUS_LEARN_ABI: WinLib::OpenAbiList(); return LockStatusWindows();
        case MODE_STATUS_LEARN_MAGA: WinLib::OpenMagaList(); return LockStatusWindows();
        case MODE_STATUS_ARRANGE: return StartArrangeMode();
        case MODE_STATUS_ARRANGE_HELP: WinLib::PauseArrange(true); return WinLib::OpenOverHelp_Arrange();
        case MODE_STATUS_ARRANGE_ERR: return WinLib::CreateModalSlip(UTF8::ARRANGE_NO_MENBER);
        case MODE_STATUS_MONSTER: return WinLib::OpenZukan();

        case MODE_SYSTEM: return OpenSystemList();
        case MODE_SYSTEM_SETTING: return WinLib::OpenSetting();
        case MODE_SYSTEM_SETTING_CTRL: return WinLib::OpenCtrl();
        case MODE_SYSTEM_HELP: return WinLib::OpenHelp(GAME::HELP_TOP, /*paging=*/true);
        case MODE_SYSTEM_TITLE: return WinLib::OpenYesNoWindow(UTF8::CHECK_RETURN_TITLE);
        case MODE_SYSTEM_DEBUG: return OpenDebugList();

        // Opens nothing: the window that Frame_TweetItem closes has to be up before this mode
        // begins.
        case MODE_TWEET_ITEM: return;
        case MODE_KEY_ERROR: return WinLib::OpenHelp(GAME::HELP_KEY_ERR, /*paging=*/false);
    }
}

// Calls one routine per run. A mode started inside it has its windows opened at once, but its own
// frame routine waits for the next call: confirming an item opens the use's window now, and
// Frame_ItemUse first looks at it a run later.
void CScena_MainMenu::RunMode() {
    switch (m_nMode) {
        case MODE_FIELD: return Frame_Field();
        case MODE_FIELD_CONFIRM: return Frame_FieldConfirm();
        case MODE_FIELD_EVENT: return Frame_FieldEvent();
        case MODE_FIELD_DEAD: return Frame_FieldDead();
        case MODE_ROUTE_ERROR: return Frame_RouteError();
        case MODE_ROUTE_MOVE: return Frame_RouteMove();

        case MODE_ITEM: return Frame_Item();
        case MODE_ITEM_COMFIRM: return Frame_ItemConfirm();
        case MODE_ITEM_USE: return Frame_ItemUse();
        case MODE_ITEM_USE_WARP: return Frame_ItemUse_Warp_Now();

        case MODE_STATUS: return Frame_Status();
        case MODE_STATUS_STATUS: return Frame_Status_Status();
        case MODE_STATUS_EQUIP: return Frame_Status_Equip();
        case MODE_STATUS_EQUIP_FULL: return Frame_Status_Equip_Full();
        case MODE_STATUS_HELP: return Frame_Status_Help();
        case MODE_STATUS_LEARN_ABI: return Frame_Status_LearnAbi();
        case MODE_STATUS_LEARN_MAGA: return Frame_Status_LearnMaga();
        case MODE_STATUS_ARRANGE: return Frame_Status_Arrange();
        case MODE_STATUS_ARRANGE_HELP: return Frame_Status_Arrange_Help();
        case MODE_STATUS_ARRANGE_ERR: return Frame_Status_Arrange_Err();
        case MODE_STATUS_MONSTER: return Frame_Status_Monster();

        case MODE_SYSTEM: return Frame_System();
        case MODE_SYSTEM_SETTING: return Frame_System_Setting();
        case MODE_SYSTEM_SETTING_CTRL: return Frame_System_Setting_Ctrl();
        case MODE_SYSTEM_HELP: return Frame_System_Help();
        case MODE_SYSTEM_TITLE: return Frame_System_Title();
        case MODE_SYSTEM_DEBUG: return Frame_System_Debug();

        case MODE_TWEET_ITEM: return Frame_TweetItem();
        case MODE_KEY_ERROR: return Frame_KeyError();
    }
}
