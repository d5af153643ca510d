// The battle's states and its step.
#include "battle/BattleLib.h"

#include <algorithm>
#include <array>

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "battle/CCombo.h"
#include "data/EventDef.h"
#include "display/CFade.h"
#include "input/MouseLib.h"
#include "player/CUserData.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"

namespace BattleLib {
namespace {

// Celebrate gets a counter that has already been raised, so the first step is 1: the fanfare
// sounds on step 12, the window opens on step 48, and a tap counts from step 49.
constexpr int FANFARE_STEP = 12;
constexpr int WINDOW_STEP = 48;
constexpr int DEFEAT_STEPS = Def::FADE_FRAME + 10;

bool IsState(std::initializer_list<int> states) {
    return std::ranges::find(states, GetAlgo()) != states.end();
}

void SetSysFlag(int flag, bool on) {
    if (on) {
        GameLib::SetSysFlag(flag);
    } else {
        GameLib::ResetSysFlag(flag);
    }
}

void Frame_Start() {
    if (!GameLib::KeyWait()) return;
    Sys().ResetBattleStart();
    MouseLib::EndClick();
    StartMode(GAME::BTLALGO_BATTLE);
}

// Also doubles the speed while the player has nobody to give orders to.
int CheckAllDead() {
    CBChrManage& pool = *Sys().m_BChr;
    // The party is counted first, so when both sides fall in the same step the fight is lost, not
    // won. m_bPersonRunaway turns that loss into a flight.
    if (pool.CountAlive(Def::BSEARCH_PLAYER) == 0) {
        GameLib::ResetSysFlag(Def::SYS_BATTLE_SPEED);
        return Sys().m_bPersonRunaway ? GAME::BTLRES_RUNAWAY : GAME::BTLRES_LOSE;
    }
    if (pool.CountAlive(Def::BSEARCH_ENEMY) == 0) return GAME::BTLRES_WIN;
    // Written anew on each undecided step, so the flag drops as soon as this count rises above
    // zero.
    SetSysFlag(Def::SYS_BATTLE_SPEED, pool.CountAlive(Def::BSEARCH_PLAYER, false) == 0);
    return GAME::BTLRES_NONE;
}

void Frame_Battle_Normal() {
    // The result is stored even while it is BTLRES_NONE. A decided one changes the state here, so
    // the next Frame takes another branch; ControlRunaway runs only on undecided steps.
    Sys().m_nBtlRes = CheckAllDead();
    switch (Sys().m_nBtlRes) {
        case GAME::BTLRES_WIN: StartMode(GAME::BTLALGO_RESULT); break;
        case GAME::BTLRES_LOSE: StartMode(GAME::BTLALGO_LOSE); break;
        case GAME::BTLRES_RUNAWAY: StartMode(GAME::BTLALGO_RUNAWAY); break;
        default: ControlRunaway(); break;
    }
}

int CheckAllAttack() {
    return Sys().m_BChr->IsAllAttacked() ? GAME::BTLRES_WIN : GAME::BTLRES_NONE;
}

// Waits for the last combo to run out.
void Frame_Battle_Punch() {
    if (CheckAllAttack() == GAME::BTLRES_WIN && Sys().m_aCombo[GAME::COMBO_ENEMY]->GetHit() == 0) {
        StartMode(GAME::BTLALGO_PUNCH);
    }
}

// Points at a row with enemies in it while the party aims at an empty one.
void Frame_Battle_Tutorial() {
    // Cleared first on each step, so the hint goes away once the cursor reaches an occupied row or
    // no enemy is left to point at.
    Sys().m_nBtlTutorialPos = -1;
    GameLib::SetSysFlag(Def::SYS_TUTORIAL_TIMING);

    std::array<bool, GAME::BTLFRM_SQU_HCOUNT> occupied{};
    for (const CBChrWork& enemy : Sys().m_BChr->Range(Def::BSEARCH_ENEMY)) {
        if (enemy.IsAlive() && enemy.IsLeftPos()) occupied[Pos2Line(enemy.m_nBtlPos) - GAME::BTLLINE_ENEMY] = true;
    }
    if (occupied[GetAttackCursor() - GAME::BTLCUR_ENEMY]) return;
    if (const auto* row = std::ranges::find(occupied, true); row != occupied.end()) {
        Sys().m_nBtlTutorialPos = static_cast<int>(row - occupied.begin());
    }
}

// The lesson in counters shows the tap hint only while an enemy is attacking.
void Frame_Battle_Timing() {
    const auto attacking = [](const CBChrWork& enemy) { return enemy.IsAlive() && enemy.IsAttack(); };
    // Overwrites the flag that Frame_Battle_Tutorial has just set, so it has to run after it in
    // Frame_Battle.
    SetSysFlag(Def::SYS_TUTORIAL_TIMING, std::ranges::any_of(Sys().m_BChr->Range(Def::BSEARCH_ENEMY), attacking));
}

void Frame_Battle() {
    const int mode = GetBattleMode();
    // Punch mode returns before Frame_Battle_Normal, so neither a fallen side nor ControlRunaway
    // can end the fight here.
    if (mode == GAME::BTLMODE_PUNCH) {
        Frame_Battle_Punch();
        return;
    }
    Frame_Battle_Normal();
    if (mode == GAME::BTLMODE_TUTORIAL || mode == GAME::BTLMODE_TUTORIAL2) Frame_Battle_Tutorial();
    if (mode == GAME::BTLMODE_TUTORIAL2) Frame_Battle_Timing();
}

// The fanfare, then a window that stays until it is tapped.
void Celebrate(int step, void (*openWindow)(), void (*closeWindow)()) {
    // The first two steps are matched exactly, so the counter must rise by one per call; a jump
    // over 48 would leave the window unopened while taps are already accepted.
    if (step == FANFARE_STEP) {
        DefLib::PlaySound(Def::SE_VICTORY);
        DefLib::FadeBattleBGM();
    } else if (step == WINDOW_STEP) {
        MouseLib::EndClick();
        openWindow();
    } else if (step > WINDOW_STEP && GameLib::KeyWait()) {
        StartMode(GAME::BTLALGO_NONE);
        MouseLib::EndClick();
        closeWindow();
        PopBGM();
        PlayerLib::ReviveAllMons();
    }
}

void ShowRewards() {
    WinLib::OpenResult();
    if (PlayerLib::IsEncountBattle()) GameLib::Save();
}

void Frame_Result() {
    Celebrate(++Sys().m_nBtlCount, ShowRewards, WinLib::CloseResult);
}

// A late hit starts this count again.
void Frame_Punch() {
    Celebrate(++Sys().m_nBtlEndCount, WinLib::OpenCombo, WinLib::CloseCombo);
}

// Gives true only when an unscripted defeat has run its full length, and Frame hands that on to
// its caller. A scripted one starts no fade and gives false throughout.
bool Frame_Lose() {
    const int step = ++Sys().m_nBtlCount;
    const bool scripted = PlayerLib::GetFlag(GAME::FLAG_DEADEVT);  // the event carries on after the defeat
    if (step == 1 && !scripted) Sys().m_Fade->FadeIn(Def::FADE_FRAME);
    if (step < DEFEAT_STEPS) return false;

    PlayerLib::WarpReturnPos();
    PlayerLib::GetSaveData().HealAll();
    // Release sets the state to NONE, so the lines from the warp on run a single time.
    Release();
    PlayerLib::ReviveAllMons();
    if (scripted) {
        PopBGM();
        return false;
    }
    GameLib::ResetAutoMove();
    Sys().m_Fade->FadeOut(Def::FADE_FRAME);
    GameLib::SetBG(EventDef::BG_FIELD);
    Sys().m_nBtlRes = GAME::BTLRES_NONE;
    PlayerLib::RestoreMapBGM();
    return true;
}

bool IsPauseExit() {
    return Def::EXECMODE == Def::EXECMODE_WEB ? !GameLib::IsPause() : GameLib::KeyWait();
}

// A fight waits for the player; a defeat or a flight goes on as soon as the app is back.
void Frame_Pause() {
    const bool fighting = Sys().m_nBtlPauseAlgo == GAME::BTLALGO_BATTLE;
    if (fighting ? !IsPauseExit() : GameLib::IsPause()) return;
    Sys().ResetBattlePause();
    if (fighting) MouseLib::EndClick();
    // StartMode would run the entry actions a second time: a resumed fight would call StartSummon
    // again, and a resumed defeat would add to the lose count and restart its steps.
    Sys().m_nBtlAlgo = Sys().m_nBtlPauseAlgo;  // without the entry actions
}

}  // namespace

// The banner and the pause return before Frame_Combo, so combos stand still there; they go on
// through the result and the defeat, after the state's own step. States without a case, such as
// NONE and ARRANGE, do nothing.
bool Frame() {
    bool eventOver = false;
    switch (GetAlgo()) {
        case GAME::BTLALGO_START: Frame_Start(); return false;
        case GAME::BTLALGO_PAUSE: Frame_Pause(); return false;
        case GAME::BTLALGO_BATTLE: Frame_Battle(); break;
        case GAME::BTLALGO_RESULT: Frame_Result(); break;
        case GAME::BTLALGO_PUNCH: Frame_Punch(); break;
        case GAME::BTLALGO_LOSE: eventOver = Frame_Lose(); break;
        case GAME::BTLALGO_RUNAWAY: Frame_Runaway(); break;
        default: return false;
    }
    Frame_Combo();
    return eventOver;
}

void StartMode(int state) {
    Main& sys = Sys();
    // Set before the entry actions, so that whatever they call already sees the new state through
    // GetAlgo.
    sys.m_nBtlAlgo = state;
    switch (state) {
        case GAME::BTLALGO_NONE: ReleaseCombo(); break;
        case GAME::BTLALGO_START:
            sys.SetBattleStart();
            MouseLib::EndClick();
            sys.InitBattle();
            break;
        case GAME::BTLALGO_BATTLE:
            SetBGM();
            StartSummon();
            break;
        case GAME::BTLALGO_RESULT:
            sys.m_nBtlCount = 0;
            EndBattle();
            UpdateResultParam();
            break;
        case GAME::BTLALGO_LOSE:
            PlayerLib::IncLoseCount();
            DefLib::FadeBGM();
            sys.m_nBtlCount = 0;
            EndBattle();
            UpdateResultParam();
            PlayerLib::SetFlag(GAME::FLAG_ERROR);
            GameLib::BattleQuickSave(false, true);
            break;
        case GAME::BTLALGO_RUNAWAY:
            sys.m_nRunaway = 0;
            EndBattle();
            PlayerLib::SetFlag(GAME::FLAG_ERROR);
            PlayerLib::SetFlag(GAME::FLAG_RUNAWAY);
            GameLib::BattleQuickSave(false, true);
            break;
        case GAME::BTLALGO_PAUSE:
            MouseLib::EndClick();
            sys.SetBattlePause();
            break;
        case GAME::BTLALGO_PUNCH: UpdateResultParam(); break;
        default: break;
    }
}

void Release() {
    StartMode(GAME::BTLALGO_NONE);
    Sys().m_nBtlEndFlag = -1;
}

void SetPause() {
    // Must be read before StartMode overwrites the state. Called during a pause it would store
    // PAUSE itself, and Frame_Pause would return to the pause; IsBattlePauseOK leaves that state
    // out.
    Sys().m_nBtlPauseAlgo = GetAlgo();
    StartMode(GAME::BTLALGO_PAUSE);
}

void ResetEndCount() {
    Sys().m_nBtlEndCount = 0;
}

int GetAlgo() {
    return Sys().m_nBtlAlgo;
}

int GetBattleMode() {
    return Sys().m_nBattleMode;
}

int GetAttackCursor() {
    return Sys().m_nBtlAttackCur;
}

int GetTutorialPos() {
    return Sys().m_nBtlTutorialPos;
}

bool IsBattle() {
    return IsState({GAME::BTLALGO_START, GAME::BTLALGO_BATTLE, GAME::BTLALGO_PAUSE});
}

bool IsBattleStart() {
    return GetAlgo() == GAME::BTLALGO_BATTLE;
}

bool IsBattleFrame() {
    return IsState({GAME::BTLALGO_START, GAME::BTLALGO_BATTLE, GAME::BTLALGO_ARRANGE, GAME::BTLALGO_RUNAWAY});
}

bool IsBattleRevive() {
    // Revival stays open while the fanfare plays: count 47 still passes, but 48, the step that
    // opens the window, does not.
    return IsBattle() || (GetAlgo() == GAME::BTLALGO_RESULT && Sys().m_nBtlCount < WINDOW_STEP);
}

bool IsBattlePauseOK() {
    return IsState({GAME::BTLALGO_BATTLE, GAME::BTLALGO_LOSE, GAME::BTLALGO_RUNAWAY});
}

bool IsResult() {
    return IsState({GAME::BTLALGO_RESULT, GAME::BTLALGO_LOSE, GAME::BTLALGO_PUNCH});
}

bool IsRunaway() {
    return GetAlgo() == GAME::BTLALGO_RUNAWAY;
}

bool IsPause() {
    return GetAlgo() == GAME::BTLALGO_PAUSE;
}

bool IsPunchMode() {
    return GetBattleMode() == GAME::BTLMODE_PUNCH;
}

}  // namespace BattleLib
