// How an event finds its script, starts, resumes and ends. Its frames are in Tasks.cpp.
#include "event/CEventInt.h"

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "base/UTF8.h"
#include "battle/DefEnemy.h"
#include "data/EventData.h"
#include "data/EventDef.h"
#include "data/EventFlag.h"
#include "data/QSaveTable.h"
#include "event/EventFunc.h"
#include "input/MouseLib.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"

namespace {

constexpr int NOT_FOUND = -1;

void RestoreBGM() {
    const int music = UTF8::GetBGM(PlayerLib::GetMap());
    // The comparison keeps a tune that is already playing from being faded and started again.
    if (music != DefLib::GetBGM()) DefLib::FadeBGM(music);
}

}  // namespace

void CEventInt::Init() {
    Clear();
}

// The touched work and the overlay are left alone on purpose: Start calls this after SetEventChr,
// and the script still needs that work. StartQuick and LoadBattle do not call it.
void CEventInt::Clear() {
    m_nTask = TASKMODE_MAIN;
    m_nTaskCount = 0;
    m_bExecute = false;
    m_bEncountEvent = false;
    m_bExistSelect = true;
    m_pData = {};
    m_nPtr = 0;
    m_nWait = 0;
    m_nExitFrame = 0;
    m_nShopQSaveID = -1;
    InitShop();
    InitComp();
    InitLot();

    PlayerLib::ResetFlag(GAME::FLAG_EVT_NOSAVE);
    PlayerLib::ResetFlag(GAME::FLAG_BOSS_BGM);
    PlayerLib::ResetFlag(GAME::FLAG_CONTROL);
    GameLib::ResetSysFlag(Def::SYS_BATTLE_SPEED);
    Main& sys = Sys();
    sys.m_nBtlEndQSaveID = -1;
    sys.m_nBtlEndQSaveLabel = -1;
    sys.m_nBtlEndQSaveOffs = -1;
    sys.m_nBtlEndFlag = -1;
    sys.m_nEventSkipFrame = 0;
}

Script CEventInt::GetData(int label) const {
    // The overlay wins for a label that both hold, and the whole overlay then becomes the running
    // script.
    return m_Overlay.FindLabel(label) != NOT_FOUND ? m_Overlay : GetEventData(label);
}

int CEventInt::SearchLabel(int label) {
    // The script is replaced even if the label turns out to be missing, but m_nLabel changes only
    // on a hit.
    m_pData = GetData(label);
    const int position = m_pData.FindLabel(label);
    if (position != NOT_FOUND) m_nLabel = label;
    return position;
}

int CEventInt::SearchQSave(int label, int id) {
    const int start = SearchLabel(label);
    // The search for the id begins at the label, so the same id further up in the script is not
    // picked up.
    return start == NOT_FOUND ? NOT_FOUND : m_pData.Find(id, start);
}

bool CEventInt::Start(int label) {
    // This must come before the lookup, since it empties m_pData and m_nPtr, which SearchLabel is
    // about to fill.
    Clear();
    m_nPtr = SearchLabel(label);
    m_Select.Clear();
    return Start_(false);
}

bool CEventInt::StartQuick(int label, int id, int offset) {
    m_nLabel = label;
    const int position = SearchQSave(label, id);
    if (position == NOT_FOUND) return false;
    GameLib::SetSysFlag(Def::SYS_SKIP_FADEIN);
    // The offset is the one QuickSave recorded. It moves the start from the id found to the
    // element behind the saving command.
    m_nPtr = position + offset;
    return Start_(true);
}

// Unlike a fresh encounter this counts as an ordinary event, so its end saves.
bool CEventInt::LoadBattle(int battle, int background) {
    Init_(false);
    // The LABEL_END script is laid underneath. RunDynamicEvent pushes this position before it
    // enters the battle script, so popping it afterwards leads on to the event's ending.
    m_nPtr = SearchLabel(GAME::LABEL_END);
    StartEvent();
    RunDynamicEvent(EventFunc::CreateDefBattle(background, battle));
    return true;
}

void CEventInt::Init_(bool resume) {
    PlayerLib::InitEvent();
    // A resumed script may still branch on the FLAG_ERROR it had when it was saved, so only a
    // fresh start clears it.
    if (!resume) PlayerLib::ResetFlag(GAME::FLAG_ERROR);
    PlayerLib::ResetFlag(GAME::FLAG_DEADEVT);
    PlayerLib::ResetFlag(GAME::FLAG_NO_EVENT);
    PlayerLib::ResetFlag(GAME::FLAG_NO_BGM);
    m_aReturnStack.clear();
}

bool CEventInt::Start_(bool resume) {
    Init_(resume);
    m_bEncountEvent = false;
    // A label without a script is an ordinary case here, not an error: it leads to the encounter
    // check.
    if (m_nPtr == NOT_FOUND) return CheckEncount();
    StartEvent();
    return true;
}

void CEventInt::StartEvent() {
    m_bExecute = true;
    Sys().m_nBtlAlgo = GAME::BTLALGO_NONE;
    ClearEventWork();
    m_nTask = TASKMODE_MAIN;
    GameLib::ResetSysFlag(Def::SYS_ENCOUNT);
    MouseLib::EndPush();
}

bool CEventInt::CheckEncount() {
    if (PlayerLib::GetFlag(EventFlag::NOENCOUNT)) return false;
    const int battle = DefEnemy::Get(PlayerLib::GetMap(), PlayerLib::GetPos());
    if (battle == -1) return false;

    const int background = DefEnemy::GetBG();
    // Saved before the event starts, with the same two values that LoadBattle takes to set the
    // battle up again.
    GameLib::BattleSave(battle, background);
    m_nPtr = SearchLabel(GAME::LABEL_END);
    StartEvent();
    // This has to follow StartEvent, which clears the flag. Exit reads it to leave out the save.
    GameLib::SetSysFlag(Def::SYS_ENCOUNT);
    RunDynamicEvent(EventFunc::CreateDefBattle(background, battle));
    m_bEncountEvent = true;
    return true;
}

void CEventInt::ClearEventWork() {
    Sys().m_BChr->Clear2(Def::START_P1_BWORK, Def::END_EFFECT_BWORK);
}

const ScriptElement* CEventInt::Read(bool text) {
    const ScriptElement* element = m_pData.At(m_nPtr);
    // Running off the end and meeting the wrong kind of element are treated alike. The pointer
    // does not advance, and the callers fall back to 0 or an empty text.
    if (!element || element->IsText() != text) {
        Abort(u"Event Data!");
        return nullptr;
    }
    ++m_nPtr;
    return element;
}

int CEventInt::GetCode() {
    const ScriptElement* element = Read(false);
    return element ? element->GetNumber() : 0;
}

int CEventInt::GetIndex(int count) {
    const int index = GetCode();
    if (index >= 0 && index < count) return index;
    Abort(u"Event Data!");
    return 0;
}

int CEventInt::GetCodeFlag() {
    const int flag = GetCode();
    // The operand EVTCHRWK1 is replaced by the number stored in the touched work, so one script
    // can serve many works with different flags. With no such work the operand is returned as it
    // is.
    return flag == EventDef::EVTCHRWK1 && m_pEventBChr ? static_cast<int>(m_pEventBChr->m_nWork1) : flag;
}

bool CEventInt::GetEventFlag(int flag) {
    return PlayerLib::GetFlag(flag);
}

std::u16string_view CEventInt::GetString() {
    const ScriptElement* element = Read(true);
    return element ? element->GetText() : u"";
}

CBChrWork* CEventInt::GetBChrWork(int operand) const {
    return operand == EventDef::EVTCHR ? m_pEventBChr : GameLib::GetBChrWork(operand);
}

bool CEventInt::Jump(int label) {
    // Every jump looks the script up anew, so it can leave a built script for one of the world's.
    // The return stack is not touched.
    m_nPtr = SearchLabel(label);
    if (m_nPtr != NOT_FOUND) return true;
    Abort(u"Event Jump Label!");
    return false;
}

void CEventInt::PushPosition() {
    // The script is stored along with the pointer because a built script has no label by which it
    // could be found again.
    m_aReturnStack.push_back({m_pData, m_nPtr});
}

bool CEventInt::PopPosition() {
    if (m_aReturnStack.empty()) return false;
    // Both members must be taken from the entry before pop_back destroys it.
    m_pData = std::move(m_aReturnStack.back().script);
    m_nPtr = m_aReturnStack.back().next;
    m_aReturnStack.pop_back();
    return true;
}

void CEventInt::RunDynamicEvent(Script script) {
    if (!script) return;
    // The pointer is saved as it stands, so a command must have read all its operands before it
    // enters a built script. Otherwise the return would land on an operand.
    PushPosition();
    m_pData = std::move(script);
    m_nPtr = 0;
}

void CEventInt::QuickSave(int id) const {
    // Entering a built script does not change m_nLabel, so a save made inside one records the
    // label of the script that called it. The id must be found there for StartQuick to succeed.
    GameLib::QuickSave(m_nLabel, id, QSaveTable::RESUME_OFFSET);
}

void CEventInt::End() {
    if (GameLib::IsField()) {
        Exit();
        return;
    }
    // One half covers the backdrop, the other uncovers the field. If the fade took 10 frames, the
    // count would start at 20, the tenth ExitFrame would change the scene and the twentieth would
    // call Exit.
    m_nExitFrame = 2 * GAME::FADE_EXIT_FRAME;
    GameLib::FadeIn(GAME::FADE_EXIT_FRAME);
    RestoreBGM();
}

bool CEventInt::ExitFrame() {
    if (--m_nExitFrame == GAME::FADE_EXIT_FRAME) {
        // The exact middle of the exit, when the fade has covered the screen. The equality test
        // makes this happen once.
        WinLib::OpenMainMenu();
        GameLib::FadeOut(GAME::FADE_EXIT_FRAME);
        GameLib::SetBG(EventDef::BG_FIELD);
    }
    if (m_nExitFrame > 0) return true;
    Exit();
    return false;
}

void CEventInt::Exit() {
    m_bExecute = false;
    // With FLAG_CONTROL set, the mouse state and the main menu are left as the event put them.
    if (!PlayerLib::GetFlag(GAME::FLAG_CONTROL)) {
        MouseLib::EndClick();
        MouseLib::EndPush();
        DefLib::ResetMouseButton();
        WinLib::ResetMainMenu();
    }
    // An encounter has saved already, when its battle ended.
    if (!GameLib::GetSysFlag(Def::SYS_ENCOUNT) && !PlayerLib::GetFlag(GAME::FLAG_EVT_NOSAVE)) GameLib::Save();
}

void CEventInt::Abort(std::u16string_view reason) {
    if (!m_bExecute) return;  // the first reason is the one to show
    DefLib::StopError(reason);
    // Exit is not called, so an event that was stopped this way does not save.
    m_bExecute = false;
    GameLib::SetSysFlag(Def::SYS_REQ_TITLE);
}
