// Sound effects, and the music with its record in the slot.
#include "app/DefLib.h"
#include "app/Main.h"
#include "player/PlayerLib.h"
#include "sound/CSoundList.h"

namespace DefLib {

int PlaySound(int sound) {
    return Sys().m_Sound->Play(sound);
}

void StopSoundID(int id) {
    Sys().m_Sound->StopSoundID(id);
}

// The slot records the piece that was asked for, whatever the sound list makes of the request.
void PlayBGM(int piece) {
    Sys().m_Sound->PlayBGM(piece);
    PlayerLib::SetPrmBGM(piece);
}

void StopBGM() {
    Sys().m_Sound->StopBGM();
    PlayerLib::SetPrmBGM(CSoundList::NONE);
}

// The next piece is recorded at once, not when the fade ends; without one, the default of -1 is
// recorded.
void FadeBGM(int next) {
    Sys().m_Sound->FadeBGM(next);
    PlayerLib::SetPrmBGM(next);
}

void FadeBattleBGM() {
    Sys().m_Sound->FadeBGM();
}

// Asks the sound list, not the slot, and the two can differ after FadeBattleBGM.
int GetBGM() {
    return Sys().m_Sound->GetBGM();
}

void PauseSound() {
    Sys().m_Sound->Pause();
}

void RestartSound() {
    Sys().m_Sound->Restart();
}

}  // namespace DefLib
