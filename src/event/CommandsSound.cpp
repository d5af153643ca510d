// Commands for music and sounds.
#include "app/DefLib.h"
#include "base/GAME.h"
#include "event/Commands.h"
#include "player/PlayerLib.h"

namespace EventCommands {

bool Cmd_BGM(CEventInt& event) {
    DefLib::FadeBGM(event.GetCode());
    return GO_ON;
}

bool Cmd_SE(CEventInt& event) {
    return Cmd_PlaySE(event);
}

bool Cmd_PlaySE(CEventInt& event) {
    DefLib::PlaySound(event.GetCode());
    return GO_ON;
}

// A piece played as a sound: once, over whatever music plays, and not recorded in the slot.
bool Cmd_PlayBGM(CEventInt& event) {
    return Cmd_PlaySE(event);
}

bool Cmd_StopBGM(CEventInt& event) {
    if (event.GetCode() == 0) {
        DefLib::StopBGM();
    } else {
        DefLib::FadeBGM();
    }
    return GO_ON;
}

bool Cmd_NoPopBGM(CEventInt& /*event*/) {
    PlayerLib::SetFlag(GAME::FLAG_NO_BGM);
    return GO_ON;
}

bool Cmd_BossBGM(CEventInt& /*event*/) {
    PlayerLib::SetFlag(GAME::FLAG_BOSS_BGM);
    return GO_ON;
}

}  // namespace EventCommands
