// The event interpreter. The game scene hands it a label; it finds that label's script and runs it, a frame at a
// time, until Frame returns false. A label without a script is a check for a random encounter.
//
// Each frame serves one thing: the task that a command opened, the shop, synthesis or lottery, a wait, or else
// commands, until one yields. The commands are free functions (Commands.h) that work on the public state below.
#pragma once

#include <string_view>
#include <vector>

#include "base/CSelObject.h"
#include "data/Script.h"
#include "event/CStaffRoll.h"

class CBChrWork;

class CEventInt {
public:
    enum Task {
        TASKMODE_MAIN = 0,
        TASKMODE_SELECT = 1,
        TASKMODE_INPUT = 2,
        TASKMODE_GETITEM = 10,
        TASKMODE_MAPPOS = 11,
        TASKMODE_HELP = 12,
        TASKMODE_CTRL = 13,
        TASKMODE_STAFF = 14,
        TASKMODE_STAFF_P = 15,
        TASKMODE_SCORE = 16,
    };
    enum ShopMode {
        SHOPMODE_NONE = 0,
        SHOPMODE_TOP = 1,
        SHOPMODE_BUY = 2,
        SHOPMODE_BUY_DECIDE = 3,
        SHOPMODE_STATUS = 4,
        SHOPMODE_STATUS_EQUIP = 6,
        SHOPMODE_STATUS_EQUIP_FULL = 7,
        SHOPMODE_STATUS_LEARN_ABI = 8,
        SHOPMODE_STATUS_LEARN_MAGA = 9,
        SHOPMODE_STATUS_HELP = 10,
        SHOPMODE_SELL = 11,
        SHOPMODE_SELL_DECIDE = 12,
    };
    enum CompMode { COMPMODE_NONE, COMPMODE_TOP, COMPMODE_LIST, COMPMODE_COMP, COMPMODE_COMP_DECIDE };
    enum LotMode { LOTMODE_NONE, LOTMODE_MAIN, LOTMODE_ANIME, LOTMODE_GET };

    // Where the choice window opens.
    static constexpr int SELECT_XPOS = 12;
    static constexpr int SELECT_YPOS = 12;

    // Called when play starts.
    void Init();
    void Clear();

    // Each returns whether an event now runs.
    bool Start(int label);
    bool StartQuick(int label, int id, int offset);
    bool LoadBattle(int battle, int background);

    // False when no event runs or the event has just ended.
    bool Frame();
    // Ends the event at once, and saves unless it was an encounter or asked not to.
    void Exit();

    bool IsExecute() const { return m_bExecute; }
    bool IsEncountEvent() const { return m_bEncountEvent; }
    bool IsStaffRoll() const { return m_nTask == TASKMODE_STAFF || m_nTask == TASKMODE_STAFF_P; }
    void PauseStaffRoll() { m_nTask = TASKMODE_STAFF_P; }
    void RestartStaffRoll() { m_nTask = TASKMODE_STAFF; }

    // The field work that was touched or stepped on. It is kept until the next one is given.
    void SetEventChr(CBChrWork* work) { m_pEventBChr = work; }
    CBChrWork* GetEventChr() const { return m_pEventBChr; }

    // Labels that are looked up before the world's own, for trying a script out.
    void SetOverlay(Script scripts) { m_Overlay = std::move(scripts); }

    // For the commands. Reading past the end of the script, or the wrong kind of element, stops the game.
    int GetCode();
    // A number that will index a table of `count` rows. Any other stops the game and reads as 0.
    int GetIndex(int count);
    int GetCodeFlag();
    static bool GetEventFlag(int flag);
    std::u16string_view GetString();
    // The work that an operand names, which may be EventDef::EVTCHR; null if there is none.
    CBChrWork* GetBChrWork(int operand) const;
    // False after the fatal stop that a missing label causes.
    bool Jump(int label);
    void PushPosition();
    // False if the return stack is empty.
    bool PopPosition();
    // Enters a built script, unless the builder had none to give.
    void RunDynamicEvent(Script script);
    void StartTask(Task task);
    // Saves so that a reload resumes behind `id`, in the script of the label last looked up.
    void QuickSave(int id) const;
    // Ends the event: at once on the field, after a fade if a backdrop is shown.
    void End();
    // Stops the game with a message for the developer.
    void Abort(std::u16string_view reason);
    static void ClearEventWork();

    // The shop, synthesis and the lottery. While one is open it takes every frame.
    bool IsShop() const { return m_nShopMode != SHOPMODE_NONE; }
    bool IsComp() const { return m_nCompMode != COMPMODE_NONE; }
    bool IsLot() const { return m_nLotMode != LOTMODE_NONE; }
    void StartShopMode(ShopMode mode);
    void StartCompMode(CompMode mode);
    void StartLotMode(LotMode mode);

    Task m_nTask = TASKMODE_MAIN;
    int m_nWait = 0;
    int m_nLabel = 0;  // the label last looked up, which is what a quick save records
    int m_nLastCmd = 0;

    CSelObject m_Select;
    bool m_bExistSelect = true;  // the list has been shown, so the next entry starts a new one

    // The map change under way. On the world map m_nWarpXSqu is the point.
    int m_nWarpMap = 0;
    int m_nWarpXSqu = 0;
    int m_nWarpYSqu = 0;
    int m_nWarpVect = 0;
    bool m_bWhiteFade = false;

    CSelObject m_ShopList;  // a shop's goods, or the recipes
    CSelObject m_SellList;
    ShopMode m_nShopMode = SHOPMODE_NONE;
    int m_nShopKind = 0;
    bool m_bShopMessage = false;  // the shop opened the message window itself
    int m_nSelectItemNo = 0;
    int m_nEquipPos = 0;
    int m_nShopQSaveID = -1;
    CompMode m_nCompMode = COMPMODE_NONE;
    LotMode m_nLotMode = LOTMODE_NONE;

    CStaffRoll m_Staff;

private:
    struct Position {
        Script script;
        int next = 0;
    };

    Script GetData(int label) const;
    int SearchLabel(int label);
    int SearchQSave(int label, int id);
    const ScriptElement* Read(bool text);

    void Init_(bool resume);
    bool Start_(bool resume);
    void StartEvent();
    bool CheckEncount();

    bool Command();  // true: the script yields
    bool ExitFrame();
    bool Task_Main();
    bool Task_Select();
    void Task_Input();
    void Task_GetItem();
    void Task_MapPos();
    void Task_Help();
    void Task_Ctrl();
    void Task_Staff();
    void Task_Score();

    void InitShop() { m_nShopMode = SHOPMODE_NONE; }
    void InitComp() { m_nCompMode = COMPMODE_NONE; }
    void InitLot() { m_nLotMode = LOTMODE_NONE; }
    void ShopFrame();
    void EnterShopTop();
    void ShopFrame_Top();
    void ShopFrame_List(ShopMode decideMode);
    void ShopFrame_Buy() { ShopFrame_List(SHOPMODE_BUY_DECIDE); }
    void ShopFrame_Sell() { ShopFrame_List(SHOPMODE_SELL_DECIDE); }
    void ShopFrame_Buy_Decide();
    void ShopFrame_Sell_Decide();
    void ShopFrame_Status();
    void ShopFrame_Status_Equip();
    void ShopFrame_Status_Equip_Full();
    void ShopFrame_Status_LearnAbi();
    void ShopFrame_Status_LearnMaga();
    void EndLearning();
    void ShopFrame_Status_Help();
    void CompFrame();
    void CreateCompList();
    void CompFrame_List();
    void CompFrame_Comp();
    void CompFrame_CompDecide();
    void LotFrame();
    void LotFrame_Main();
    void LotFrame_Anime();
    void LotFrame_Get();
    bool ExecLot();

    bool m_bExecute = false;
    bool m_bEncountEvent = false;
    int m_nTaskCount = 0;
    int m_nExitFrame = 0;
    Script m_pData;
    int m_nPtr = 0;
    std::vector<Position> m_aReturnStack;
    CBChrWork* m_pEventBChr = nullptr;
    Script m_Overlay;
};
