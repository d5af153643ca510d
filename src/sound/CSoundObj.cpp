/*
 * Plays one sound file through the mixer on a ring of three voices. Effects take the voices in
 * turn, while music uses voice 0. Pause stops the channels and stores their positions in the
 * voices, and Restart plays them anew through Play or PlayBGM, so both of these also reset the
 * pause state.
 */
#include "sound/CSoundObj.h"

#include <utility>

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "sound/CSoundList.h"

std::string CSoundObj::GetName(int sound) {
    return DefLib::CreateMovieName("se_", sound) + ".wav";
}

void CSoundObj::Play(int id, double start) {
    m_bPause = false;
    m_bPlay = true;
    m_bBGM = false;

    Voice& voice = m_aChannel[m_nPtr];
    StopVoice(voice);
    const double volume = CSoundList::GetVol();
    // A muted effect is not started and the ring does not advance, but the voice it would have
    // taken has been stopped.
    if (volume == 0) return;

    voice = {m_pMixer->Play(m_strName, start, 1, volume), id};
    // Works because m_bPause was cleared above; otherwise Pause would return at once and leave the
    // new channel running.
    if (GameLib::IsPauseSound()) Pause();
    m_nPtr = (m_nPtr + 1) % BUFFER_COUNT;
}

void CSoundObj::PlayBGM(double start) {
    constexpr int REPEATS = 9999;
    m_bPause = false;
    m_bPlay = true;
    m_bBGM = true;

    // Started even in silence, so that it is heard as soon as the volume is raised.
    const double volume = CSoundList::GetVol();
    StopVoice(m_aChannel[0]);
    SetVolume(volume);
    m_aChannel[0].channel = m_pMixer->Play(m_strName, start, REPEATS, volume);
    if (GameLib::IsPauseSound()) Pause();
}

void CSoundObj::Stop() {
    m_bPause = false;
    m_bPlay = false;
    for (Voice& voice : m_aChannel) StopVoice(voice);
}

bool CSoundObj::StopID(int id) {
    for (Voice& voice : m_aChannel) {
        // Music has NO_ID, so a real play id does not stop it.
        if (voice.id != id) continue;
        StopVoice(voice);
        return true;
    }
    return false;
}

void CSoundObj::SetVolume(double volume) {
    for (const Voice& voice : m_aChannel) {
        if (voice.channel != platform::NO_CHANNEL) m_pMixer->SetVolume(voice.channel, volume);
    }
}

void CSoundObj::Pause() {
    // A second Pause must not run the loop: with the channels gone it would overwrite the stored
    // positions with PAUSE_NONE.
    if (std::exchange(m_bPause, true)) return;
    for (Voice& voice : m_aChannel) {
        voice.pausePos = PAUSE_NONE;
        if (voice.channel == platform::NO_CHANNEL) continue;
        voice.pausePos = m_pMixer->Position(voice.channel);
        m_pMixer->Stop(std::exchange(voice.channel, platform::NO_CHANNEL));
    }
}

void CSoundObj::Restart() {
    if (!std::exchange(m_bPause, false)) return;
    // Taken out first: an effect resumes on the next channel of the ring, where another may still be waiting.
    for (const Voice& voice : std::exchange(m_aChannel, {})) {
        // PAUSE_NONE is 0, so a sound caught at position 0 is not resumed.
        if (voice.pausePos == PAUSE_NONE) continue;
        if (m_bBGM) {
            PlayBGM();
        } else {
            // Keeps the old id, so the caller can still stop the effect by it.
            Play(voice.id, voice.pausePos);
        }
    }
}

void CSoundObj::StopVoice(Voice& voice) {
    if (voice.channel != platform::NO_CHANNEL) m_pMixer->Stop(voice.channel);
    // Clears the id as well, so StopID no longer finds an ended play.
    voice = {};
}
