// The interpreter's frame: running commands, or waiting on whatever one of them has opened.
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "data/Cmd.h"
#include "event/CEventInt.h"
#include "field/CMovePos.h"
#include "input/MouseLib.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"
#include "window/CWin_Select.h"

namespace {

// A notice takes no tap this soon, so that one meant for the text before it does not dismiss it.
constexpr int NOTICE_DEAF_FRAMES = Def::SYSTEM_FRAME / 2;

// One way of hiding a map change. cover and uncover each get frames as their length, and
// Task_MapPos swaps the map in between. FadeIn is the half that hides the screen and FadeOut the
// half that shows it.
struct MapFade {
    void (*cover)(int frames);
    void (*uncover)(int frames);
    int frames;
    // The task count at which the script goes on. It must be greater than 1 + frames: at an equal
    // count the swap's branch would be taken instead, and the task would never end.
    int lastCount;
};
// Covering starts at count 1, the map is swapped at 11, and the script resumes at 21, ten frames
// after uncovering began.
constexpr MapFade BLACK_FADE = {GameLib::FadeIn, GameLib::FadeOut, 10, 21};
constexpr MapFade WHITE_FADE = {GameLib::WhiteFadeIn, GameLib::WhiteFadeOut, GAME::FADE_WHITE_FRAME, 14};

}  // namespace

// Zeroes the count on which Task_GetItem and Task_MapPos base their timing. Going back to
// TASKMODE_MAIN needs no count, so the tasks store m_nTask directly.
void CEventInt::StartTask(Task task) {
    m_nTask = task;
    m_nTaskCount = 0;
}

// Returns false once the script is over. Of the tasks just Task_Main and Task_Select can report
// that; the others hold the script and so count as running.
bool CEventInt::Frame() {
    if (!m_bExecute) return false;
    switch (m_nTask) {
        case TASKMODE_MAIN: return Task_Main();
        case TASKMODE_SELECT: return Task_Select();
        case TASKMODE_INPUT: Task_Input(); break;
        case TASKMODE_GETITEM: Task_GetItem(); break;
        case TASKMODE_MAPPOS: Task_MapPos(); break;
        case TASKMODE_SCORE: Task_Score(); break;
        case TASKMODE_HELP: Task_Help(); break;
        case TASKMODE_CTRL: Task_Ctrl(); break;
        case TASKMODE_STAFF: Task_Staff(); break;
        case TASKMODE_STAFF_P: break;
    }
    return true;
}

// The checks run from the most exclusive to the least. A shop, comp or lot takes the whole frame,
// then come an exit under way, a timed wait, a battle and an open message. Commands run when none
// of them holds the script.
bool CEventInt::Task_Main() {
    if (IsShop()) {
        ShopFrame();
        return true;
    }
    if (IsComp()) {
        CompFrame();
        return true;
    }
    if (IsLot()) {
        LotFrame();
        return true;
    }
    if (m_nExitFrame != 0) return ExitFrame();
    // A wait of 3 uses up three frames here, and the script can go on in the fourth.
    if (m_nWait > 0) {
        --m_nWait;
        return true;
    }
    if (BattleLib::IsBattle() || BattleLib::IsRunaway() || BattleLib::IsResult()) return true;

    Main& sys = Sys();
    // Counts the frames in a row with the button down. It stands before the message test so that
    // it keeps counting while text is open; during a wait or a battle it keeps its value.
    sys.m_nEventSkipFrame = MouseLib::IsDown() ? sys.m_nEventSkipFrame + 1 : 0;
    if (WinLib::IsWaitMessage()) return true;

    // A lost or fled battle ends the script unless FLAG_DEADEVT is set, in which case the script
    // goes on and deals with the outcome itself. The result is cleared first, so that it is acted
    // on once.
    if (sys.m_nBtlRes == GAME::BTLRES_LOSE || sys.m_nBtlRes == GAME::BTLRES_RUNAWAY) {
        sys.m_nBtlRes = GAME::BTLRES_NONE;
        if (!PlayerLib::GetFlag(GAME::FLAG_DEADEVT)) {
            End();
            return true;
        }
    }
    // Limited to the world map, where the camera lets go of a point on arrival. A square or a
    // followed work stays its target, and waiting for that would hold the script for good.
    if (PlayerLib::IsWorldMap() && sys.m_MovePos->IsMove()) return true;

    // Runs commands within this one frame until one of them yields or the script stops.
    for (bool yields = false; !yields && m_bExecute;) {
        yields = Command();
        if (m_nLastCmd != Cmd::JUMP) GameLib::ResetSysFlag(Def::SYS_SKIP_FADEIN);
        // A fatal stop in anything that the command called has ended play, and the script must not go on to save.
        if (!GameLib::IsPlayGame()) m_bExecute = false;
    }
    return m_bExecute;
}

// The task is set back before Jump, whose result becomes that of the frame.
bool CEventInt::Task_Select() {
    const int row = WinLib::GetDecide();
    if (row == CWin_Select::NO_SELECT) return true;
    m_nTask = TASKMODE_MAIN;
    WinLib::CloseSelect();
    return Jump(m_Select.GetLabel(row));
}

void CEventInt::Task_Input() {
    // -1 means that nothing has been entered yet, so 0 is a valid digit.
    const int digit = WinLib::GetInput();
    if (digit == -1) return;
    Sys().m_anInput.push_back(digit);
    m_nTask = TASKMODE_MAIN;
    WinLib::CloseInput();
    WinLib::UpdateNumber();
}

void CEventInt::Task_GetItem() {
    if (m_nTaskCount < NOTICE_DEAF_FRAMES) {
        ++m_nTaskCount;
        MouseLib::EndPush();
    } else if (GameLib::KeyWait()) {
        m_nTask = TASKMODE_MAIN;
        WinLib::CloseGetItem();
    }
}

void CEventInt::Task_MapPos() {
    const MapFade& fade = m_bWhiteFade ? WHITE_FADE : BLACK_FADE;
    ++m_nTaskCount;
    if (m_nTaskCount == 1) {
        fade.cover(fade.frames);
        GameLib::ChangeNextBGM(m_nWarpMap);
    } else if (m_nTaskCount == 1 + fade.frames) {
        // The swap happens when the cover has had its full time, and the new field is drawn before
        // uncovering starts.
        PlayerLib::SetMap(m_nWarpMap, m_nWarpXSqu, m_nWarpYSqu, m_nWarpVect);
        GameLib::DrawField();
        fade.uncover(fade.frames);
    } else if (m_nTaskCount == fade.lastCount) {
        m_nTask = TASKMODE_MAIN;
    }
}

void CEventInt::Task_Help() {
    if (WinLib::IsCloseHelp()) m_nTask = TASKMODE_MAIN;
}

void CEventInt::Task_Ctrl() {
    if (WinLib::IsCloseCtrl()) m_nTask = TASKMODE_MAIN;
}

void CEventInt::Task_Staff() {
    if (m_Staff.Frame()) m_nTask = TASKMODE_MAIN;
}

void CEventInt::Task_Score() {
    if (!GameLib::KeyWait()) return;
    WinLib::CloseScore();
    MouseLib::EndClick();
    m_nTask = TASKMODE_MAIN;
}
