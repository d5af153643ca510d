// Play time, and what stops while the game is in the background.
#include <algorithm>
#include <utility>

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "event/CEventInt.h"
#include "player/CUserData.h"

namespace GameLib {

void CountPlayTime() {
    // The limit is turned into frames, the unit of the counter. At the limit the count stands
    // still instead of growing until it overflows.
    Sys().m_nTimeCount = std::min(Sys().m_nTimeCount + 1, GAME::MAX_PLAY_TIME * Def::SYSTEM_FRAME);
}

int GetPlayTime(bool reset) {
    // With reset, the old count is returned and zeroed in one step, so the same frames are not
    // handed out twice.
    return reset ? std::exchange(Sys().m_nTimeCount, 0) : Sys().m_nTimeCount;
}

void ResetPlayTime() {
    Sys().m_nTimeCount = 0;
}

void StartPlayTime() {
    GetUserData().StartPlayTime();
}

void EndPlayTime() {
    GetUserData().EndPlayTime();
}

bool AppDeactivate() {
    Sys().m_bPause = true;
    GetUserData().PausePlayTime();
    DeactivateSave();
    // A battle that can be paused takes precedence; the staff roll is tried just when there is
    // none, and PauseStaffRoll does nothing if no roll is running.
    if (BattleLib::IsBattlePauseOK()) {
        BattleLib::SetPause();
    } else {
        PauseStaffRoll();
    }
    if (!Def::IsWeb()) DefLib::PauseSound();
    return false;
}

// A paused battle stays paused: it waits for the player.
void AppActivate() {
    Sys().m_bPause = false;
    GetUserData().RestartPlayTime();
    DefLib::RestartSound();
    RestartStaffRoll();
}

void WebDeactivate() {
    // Outside a battle that can be paused nothing happens, so the pause flag stays as it was.
    if (!Def::IsWeb() || !BattleLib::IsBattlePauseOK()) return;
    Sys().m_bPause = true;
    BattleLib::SetPause();
}

void WebActivate() {
    if (Def::IsWeb()) Sys().m_bPause = false;
}

bool IsPause() {
    return Sys().m_bPause;
}

bool IsPauseSound() {
    return !Def::IsWeb() && IsPause();
}

bool IsStaffRoll() {
    // The null test must come first, and the two functions below rely on it before they use
    // GetEvent().
    return GetEvent() && GetEvent()->IsStaffRoll();
}

void PauseStaffRoll() {
    if (IsStaffRoll()) GetEvent()->PauseStaffRoll();
}

void RestartStaffRoll() {
    if (IsStaffRoll()) GetEvent()->RestartStaffRoll();
}

}  // namespace GameLib
