// The system object: it starts the game, runs each frame and holds all the state that the subsystems share.
// There is one at a time, reached through Sys(). What it owns is only forward-declared here, so that changing one
// class does not rebuild the whole game.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/CMobileSystem.h"
#include "base/Def.h"
#include "base/LazyPtr.h"

namespace platform {
struct Machine;
}
namespace ItemTable {
struct Recipe;
}
namespace WorldData {
struct Map;
}
class CAdView;
class CBChrManage;
class CBChrWork;
class CBattleAcq;
class CBmpWall;
class CBtlCurAnim;
class CChrWork;
class CCombo;
class CCtrlEvtManage;
class CEnemyAlgo;
class CFPS;
class CFade;
class CFieldRoute;
class CLoadBar;
class CLoadManage;
class CMapArrowManage;
class CMovePos;
class CRoute;
class CScenaManage;
class CScena_Error;
class CScena_Init;
class CScena_MainMenu;
class CScena_SaveData;
class CScena_StaffRoll;
class CScena_SubFrame;
class CScena_Title;
class CScrollDisplay;
class CSelObject;
class CTimeWatch;
class CWinManage;
class CWin_Ability;
class CWin_Arrange;
class CWin_Base;
class CWin_Box;
class CWin_ChrList;
class CWin_Combo;
class CWin_Comp;
class CWin_CompItem;
class CWin_Control;
class CWin_Debug;
class CWin_GetAP;
class CWin_GetItem;
class CWin_Gold;
class CWin_Heal;
class CWin_Help;
class CWin_InputNumber;
class CWin_Item;
class CWin_ItemMenu;
class CWin_LearnAbi;
class CWin_Lot;
class CWin_MainMenu;
class CWin_Message;
class CWin_Result;
class CWin_Score;
class CWin_Select;
class CWin_Setting;
class CWin_Slip;
class CWin_Status;
class CWin_SysHelp;
class CWin_SysYesNo;
class CWin_Time;
class CWin_UseMaga;
class CWin_Volume;
class CWin_WorldMap;
class CWin_Zukan;

class Main final : public CMobileSystem {
public:
    static constexpr int MODE_INIT = 0;
    static constexpr int MODE_LOAD = 1;
    static constexpr int MODE_SCENA = 2;

    explicit Main(platform::Machine& machine);
    ~Main();

    // Start-up: SetScreenSize, then Init, which ends in load mode.
    void SetScreenSize(int x, int y);
    void Init();
    int GetAdScale() const { return m_nAdZoom; }

    // One frame, given the pointer in stage coordinates. Returns whether the maker's mark is to be shown.
    bool Frame(double x, double y);

    // Pointer events, which arrive between frames.
    void SetMouseDown();
    void SetMouseUp();
    void MouseClick();
    bool IsPushOKKey();

    // Resets of the shared state
    void InitMain();
    void InitTitle();
    void InitGame();
    // The update mode is one of the UPMODE_ values; rebuild renews the world map's route and arrows.
    void InitMap(int map, int point, int updateMode, bool rebuild = true);
    void InitWalk();
    void InitBattle();
    void ClearChrWork();

    // The battle's banners
    void SetBattleStart();
    void ResetBattleStart();
    void SetBattlePause();
    void ResetBattlePause();

    void EntryWindow(CWin_Base& window);
    void ReleaseWindow(CWin_Base& window);

    platform::Machine& m_Machine;  // the whole of the outside world

    // Services
    std::unique_ptr<CLoadManage> m_Load;
    std::unique_ptr<CLoadBar> m_Bar;
    std::unique_ptr<CBmpWall> m_WallPaper;
    std::unique_ptr<CWinManage> m_Window;
    std::unique_ptr<CFade> m_Fade;
    std::unique_ptr<CFade> m_WFade;
    std::unique_ptr<CAdView> m_AdView;
    std::unique_ptr<CFPS> m_FPS;
    std::unique_ptr<CTimeWatch> m_twScena;
    std::unique_ptr<CTimeWatch> m_twWindow;
    std::unique_ptr<CCtrlEvtManage> m_Ctrl;
    std::unique_ptr<CBChrManage> m_BChr;
    std::unique_ptr<CScrollDisplay> m_Scroll;
    std::unique_ptr<CMapArrowManage> m_Arrow;
    std::unique_ptr<CMovePos> m_MovePos;
    std::unique_ptr<CRoute> m_Route;
    std::unique_ptr<CFieldRoute> m_FieldRoute;
    std::unique_ptr<CEnemyAlgo> m_Enemy;
    std::unique_ptr<CBattleAcq> m_BtlAcq;
    std::unique_ptr<CBtlCurAnim> m_BtlCurAnim;
    std::array<std::unique_ptr<CCombo>, 2> m_aCombo;
    std::unique_ptr<CSelObject> m_selEquipItem;

    // Scenes
    std::unique_ptr<CScenaManage> m_Scena;
    std::unique_ptr<CScena_Title> m_Scena_Title;
    std::unique_ptr<CScena_SubFrame> m_Scena_SubFrm;
    std::unique_ptr<CScena_Init> m_Scena_Init;
    std::unique_ptr<CScena_StaffRoll> m_Scena_StaffRoll;
    std::unique_ptr<CScena_MainMenu> m_Scena_MainMenu;
    std::unique_ptr<CScena_SaveData> m_Scena_SaveData;
    std::unique_ptr<CScena_Error> m_Scena_Error;

    // Windows, each made on first use and reopened from then on
    LazyPtr<CWin_Message> m_winMessage;
    LazyPtr<CWin_SysYesNo> m_winYesNo;
    LazyPtr<CWin_Box> m_winModalBox;
    LazyPtr<CWin_Select> m_winSelect;
    LazyPtr<CWin_Select> m_winItemList;
    LazyPtr<CWin_Volume> m_winVol;
    LazyPtr<CWin_Debug> m_winDebug;
    LazyPtr<CWin_Slip> m_winPlace;
    LazyPtr<CWin_Slip> m_winSaveError;
    LazyPtr<CWin_Help> m_winHelp;
    LazyPtr<CWin_Zukan> m_winZukan;
    LazyPtr<CWin_SysHelp> m_winSlipHelp;
    LazyPtr<CWin_Setting> m_winSetting;
    LazyPtr<CWin_MainMenu> m_winMenu;
    LazyPtr<CWin_Control> m_winCtrl;
    LazyPtr<CWin_Item> m_winItem;
    LazyPtr<CWin_Result> m_winResult;
    LazyPtr<CWin_Combo> m_winCombo;
    LazyPtr<CWin_GetItem> m_winGetItem;
    LazyPtr<CWin_ItemMenu> m_winItemMenu;
    LazyPtr<CWin_CompItem> m_winCompItem;
    LazyPtr<CWin_LearnAbi> m_winLearnAbi;
    LazyPtr<CWin_UseMaga> m_winUseMaga;
    LazyPtr<CWin_Status> m_winStatus;
    LazyPtr<CWin_ChrList> m_winChrList;
    LazyPtr<CWin_Arrange> m_winArrange;
    LazyPtr<CWin_Heal> m_winHeal;
    LazyPtr<CWin_GetAP> m_winGetAP;
    LazyPtr<CWin_Gold> m_winGold;
    LazyPtr<CWin_Time> m_winTime;
    LazyPtr<CWin_Comp> m_winComp;
    LazyPtr<CWin_Lot> m_winLot;
    LazyPtr<CWin_WorldMap> m_winWorld;
    LazyPtr<CWin_Score> m_winScore;
    LazyPtr<CWin_Ability> m_winAbility;
    LazyPtr<CWin_InputNumber> m_winInput;
    LazyPtr<CSelObject> m_pItemList;  // the rows of m_winItemList

    // Frame, mode and screen
    int m_nMode = MODE_INIT;
    int m_nAreaCount = 0;  // frames since the load queue ended
    int m_nGameCount = 0;  // frames since start-up
    int m_nMainCount = 0;  // the same, kept in 0 to 65535
    int m_nTimeCount = 0;  // frames not yet added to the slot's play time
    bool m_bPause = false;
    int m_nDesign = Def::DESIGN_NORMAL;
    int m_nScreenWidth = 0;
    int m_nScreenHeight = 0;
    int m_nAdZoom = 1000;  // thousandths
    bool m_bAdDisp = false;

    // Pointer
    bool m_bMouseAdvertise = false;  // web mode: the pointer is in the ad band
    bool m_bDragScroll = true;       // false while the pointer drags the field
    bool m_bTwitterButton = false;   // the tweet button is on screen

    // Field and world map
    double m_fScrollX = 0;
    double m_fScrollY = 0;
    const WorldData::Map* m_pMap = nullptr;  // the current map
    int m_nMapNo = 0;
    int m_nBGNo = 0;
    int m_nSetMap = 0;                     // the map of the last map change
    CBChrWork* m_pBFieldPlayer = nullptr;  // the heroine
    CBChrWork* m_pBFieldFlag = nullptr;    // the goal cursor
    int m_nWalkMode = 0;
    int m_nWalkCode = 0;
    int m_nWalkCount = 0;
    int m_nSavePlayerXSqu = 0;  // the square of her last completed step
    int m_nSavePlayerYSqu = 0;
    bool m_bDeadField = false;
    int m_nMapMaterialCount = 0;
    int m_nEncount = 0;       // countdown to the next encounter, -1 where there are none
    int m_nEnemyArrange = 0;  // picks the formation variant
    int m_nLastBG = 0;        // battle background of the place last checked for an encounter
    int m_nBGPalette = 100;   // background brightness asked for, in percent
    CFlag m_GameFlag;
    int m_nSwapCursor = 0;
    int m_SearchParty = 0;

    // Lists and texts handed to windows
    std::vector<ItemTable::Recipe> m_aCompList;
    std::u16string m_strHelp1;
    std::u16string m_strHelp2;
    int m_nListActMode = 0;
    int m_nMaxCombo = 0;

    // Values that the event interpreter hands over
    std::vector<int> m_anInput;  // keypad digits, most significant first
    int m_nInputNumber = 0;
    int m_nInputFlag = 0;
    int m_nEventSkipFrame = 0;
    int m_nBtlEndQSaveLabel = -1;  // the quick-save point to take when the battle is won
    int m_nBtlEndQSaveID = -1;
    int m_nBtlEndQSaveOffs = -1;
    int m_nBtlEndFlag = -1;  // the story flag to set when the battle is won

    // Battle
    int m_nBtlAlgo = 0;
    int m_nBtlCount = 0;
    int m_nBtlPauseAlgo = 0;  // the state to return to after a pause
    int m_nBtlSelCur = 0;
    int m_nBtlAttackCur = 0;
    int m_nBtlRes = 0;
    int m_nRunaway = 0;
    int m_nRunawayMax = 0;
    int m_nBattleMode = 0;
    int m_nBtlEndCount = 0;
    int m_nAttackAll = 0;
    std::array<int, 13> m_anLastAttackPos{};  // by battle line
    bool m_bPersonRunaway = false;
    int m_nBtlTutorialPos = 0;
    int m_nLastRevivePosP = 0;
    int m_nLastRevivePosE = 0;
    int m_nLastAttack = 0;
    int m_nBattlePartys = 0;
    int m_nBtlMouseCount = 0;
    double m_nBtlMouseCheckX = 0;
    double m_nBtlMouseCheckY = 0;
    CChrWork* m_pBtlStart = nullptr;
    CChrWork* m_pBtlPause = nullptr;

    // Debug builds
    std::vector<std::u16string> m_astrDebug;
    std::array<int, Def::DEBUG_TEXT_COUNT> m_anDebTime{};
    std::u16string m_strDebStr;
    int m_nDebugActMode = -1;
    int m_nDebGameSpeed = 0;

private:
    void SetScreenDesign();
    void SetShortcutKey();
    void InitScena();
    void LoadFile();
    void SetMode(int mode);
    void Frame_Load();
    void InitLoaded();

    void MouseFrame(double x, double y);
    void ClippingMousePos();
    bool DefaultAdvertise(int x, int y);
};

// The system object. It is there from the start of Main's constructor to the end of its destructor.
Main& Sys();
