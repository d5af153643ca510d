// The scene of play. It runs one mode a frame; the field mode is the hub, to which every menu, journey and event
// returns. It owns the one event interpreter, inside which battles run.
//
// StartMode runs a mode's entry action. A routine that stores m_nMode directly does so to skip it.
#pragma once

#include <memory>

#include "app/CScena_Base.h"
#include "base/CSelObject.h"
#include "event/CEventInt.h"

class CBChrWork;
class CWin_FieldConfirm;

class CScena_MainMenu : public CScena_Base {
public:
    enum Mode : int {
        MODE_FIELD = 0,
        MODE_FIELD_CONFIRM = 1,
        MODE_FIELD_EVENT = 2,
        MODE_FIELD_DEAD = 3,
        MODE_ROUTE_ERROR = 101,
        MODE_ROUTE_MOVE = 102,
        MODE_ITEM = 200,
        MODE_ITEM_COMFIRM = 201,
        MODE_ITEM_USE = 202,
        MODE_ITEM_USE_WARP = 203,
        MODE_STATUS = 300,
        MODE_STATUS_STATUS = 301,
        MODE_STATUS_EQUIP = 302,
        MODE_STATUS_EQUIP_FULL = 303,
        MODE_STATUS_HELP = 305,
        MODE_STATUS_LEARN_ABI = 306,
        MODE_STATUS_LEARN_MAGA = 307,
        MODE_STATUS_ARRANGE = 310,
        MODE_STATUS_ARRANGE_HELP = 311,
        MODE_STATUS_ARRANGE_ERR = 312,
        MODE_STATUS_MONSTER = 320,
        MODE_SYSTEM = 400,
        MODE_SYSTEM_SETTING = 410,
        MODE_SYSTEM_SETTING_CTRL = 411,
        MODE_SYSTEM_HELP = 420,
        MODE_SYSTEM_TITLE = 430,
        MODE_SYSTEM_DEBUG = 440,
        MODE_TWEET_ITEM = 450,
        MODE_KEY_ERROR = 500,
    };

    CScena_MainMenu();
    ~CScena_MainMenu() override;

    void Init() override;
    void Frame() override;
    void Release() override;

    Mode GetMode() const { return m_nMode; }
    void StartMode(Mode mode);
    bool IsModeArrange() const;
    static int CountInBattle();  // members who stand on the grid
    void EndRouteMove(bool backToField = true);

    CEventInt m_Event;

private:
    // Starting, the frame and the field menu: CScena_MainMenu.cpp. The tables of modes: SceneModes.cpp.
    void GameStart();
    void EnterMode();
    void RunMode();
    void StartEvent(int label);  // -1: the interpreter has been started already
    void Frame_FieldEvent();
    void Frame_Field();
    void BackupSave();
    bool IsOnField() const;
    void Frame_MainMenu();
    void DrawMap();
    bool BattleFrame();
    static void LookPlayer();
    static void SetUseMenu(bool use);
    static void SetShowMenu(bool show);

    Mode m_nMode = MODE_FIELD;
    Mode m_nOldMode = MODE_FIELD;
    int m_nEventNo = -1;
    bool m_bBackupSave = false;

    // The pointer, the pad and the keys on the field: SceneInput.cpp.
    void InputMove() const;
    void InputPos();
    void InputWalk();
    void InputMenu();
    void StartWalkTo(int xSqu, int ySqu);
    bool WalkKeyboard() { return WalkKeyboard_Dungeon(); }
    bool WalkKeyboard_Dungeon();
    int GetWalkKeyCode();
    bool IsKeyMoveRemoval();
    bool IsKeyError() const { return m_nMode == MODE_KEY_ERROR; }
    void Frame_KeyError();
    static void KeyboardScroll();

    bool m_bKeyboardMove = false;  // the step under way came from the pad or a key
    bool m_bCtrlScroll = false;

    // Steps and what they meet: SceneWalk.cpp.
    enum FieldCursor : int { FCM_NONE, FCM_FLAG, FCM_SELECT };
    static void SetFieldCursor(FieldCursor cursor, int xSqu = 0, int ySqu = 0);
    static void StartStep(int code);
    static bool CheckWall(int code);
    void WalkRoute();
    void WalkRoute_Check();
    void WalkPlayer();
    void EndStep();
    bool IsOnRoute() const;
    void EndWalk() { m_bReqStop = true; }
    bool CheckWalkEvent(int code);
    bool CheckGroundEvent();
    bool CheckWalkEncount();
    void StartFieldDead();
    static void SetFieldDeadPattern();
    void Frame_FieldDead();

    bool m_bWalk = false;
    bool m_bReqStop = false;
    bool m_bProhiBattle = false;  // the last step ended on a safe floor
    bool m_bPlayerChrOn = false;  // the last step ended on another work
    int m_nDeadCount = 0;

    // Travel on the world map: SceneTravel.cpp.
    enum RouteMode : int { RMOVE_START, RMOVE_FIRST, RMOVE_MOVE, RMOVE_EVENT, RMOVE_NEXT };
    void OpenConfirm(int point);
    void CloseConfirm();
    void Frame_FieldConfirm();
    static void OpenRouteError();
    void Frame_RouteError();
    void StartRouteMove();
    void Frame_RouteMove();
    void StartNextHop();
    void Arrive();
    bool WalkKeyboard_WorldMap();

    std::unique_ptr<CWin_FieldConfirm> m_winConfirm;
    int m_nSelectPos = -1;
    int m_nConfirmMode = 0;
    RouteMode m_nRouteMode = RMOVE_START;
    int m_nRouteNext = -1;
    bool m_bCursorMove = false;  // travel by pad or keys: the menu stays, and a tap does not stop it
    bool m_bKeyWorld = false;    // such a journey is under way

    // The party's arrangement: SceneArrange.cpp.
    enum ArrangeMode : int { ARMODE_SELECT, ARMODE_SWAP };
    void StartArrangeMode();
    void ReleaseArrangeMode();
    void Frame_Status_Arrange();
    void Frame_Status_Arrange_Help();
    void Frame_Status_Arrange_Err();
    void Frame_Arrange();
    void Frame_Arrange_Select(int pos);
    void Frame_Arrange_Swap(int pos);

    ArrangeMode m_nArrangeMode = ARMODE_SELECT;

    // The item menu: SceneItem.cpp.
    void OpenItemList();
    void ShowItemKind(int category);
    void Frame_Item();
    void OpenItemConfirm();
    void Frame_ItemConfirm();
    void OpenItemUse();
    void Frame_ItemUse();
    void OpenUseList(int extraLines = 0);
    void OpenWarpList();
    void Frame_ItemUse_Warp();
    void Frame_ItemUse_Warp_Now();
    void Frame_ItemUse_Heal();
    void Frame_ItemUse_GetAP();
    void Frame_ItemUse_WorldMap();
    void UseCharm(void (*start)());
    void OpenESkillList();
    void Frame_ItemUse_Forget();
    void Frame_TweetItem();

    CSelObject m_SelItem;
    int m_nItemListKind = 0;
    int m_nSelectItemNo = 0;
    int m_nUseItemAct = 0;
    int m_nItemCount = 0;
    int m_nWarpMap = 0;
    int m_nWarpPos = 0;
    int m_nWarpXSqu = 0;
    int m_nWarpYSqu = 0;
    int m_nWarpVect = 0;

    // The status and system menus: SceneStatus.cpp and SceneSystem.cpp.
    static constexpr int MENU_TOP_XPOS = 12;
    static constexpr int MENU_TOP_YPOS = 12;
    enum StatusRow : int { SEL_STATUS_STATUS, SEL_STATUS_ARRANGE, SEL_STATUS_MONSTER };
    enum SystemRow : int { SEL_SYSTEM_SETTING, SEL_SYSTEM_HELP, SEL_SYSTEM_TITLE, SEL_SYSTEM_DEBUG };
    void CreateSelectObject();
    static void OpenMenuList(const CSelObject& list);
    void LeaveMenu();
    void OpenStatusList();
    void Frame_Status();
    void Frame_Status_Status();
    void Frame_Status_Equip();
    void Frame_Status_Equip_Full();
    void Frame_Status_Help();
    void Frame_Status_LearnAbi();
    void Frame_Status_LearnMaga();
    void EndLearning();
    void Frame_Status_Monster();
    void OpenSystemList();
    void Frame_System();
    void Exit_Frame_System();
    void Frame_System_Setting();
    void Frame_System_Setting_Ctrl();
    void Frame_System_Help();
    void Frame_System_Title();

    CSelObject m_SelStatus;
    CSelObject m_SelSystem;
    int m_nEquipPos = 0;

    // What only a debug build reaches: SceneDebug.cpp.
    enum DebugRow : int { SEL_DEBUG_1, SEL_DEBUG_2, SEL_DEBUG_3, SEL_DEBUG_4, SEL_DEBUG_5 };
    static void ShowQuickSave();
    static void WriteDebugLines();
    void OpenDebugList();
    void Frame_System_Debug();

    CSelObject m_SelDebug;
};
