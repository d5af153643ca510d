/*
 * Plays effects and a single piece of music from an array of sounds indexed by number, which
 * Create must fill first. Play sets a guard for its sound, and FadeBGM merely sets a counter and
 * the next piece; Frame counts both down, lowers the music and changes pieces, so it has to run
 * once a frame.
 */
#include "sound/CSoundList.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/GameLib.h"

double CSoundList::GetVol() {
    constexpr std::array PLAY_VOLUME = {0.0, 0.1, 0.3, 0.65, 1.0};
    // Steps outside 0 to 4 are clamped: step 2 gives 0.3 and step 7 gives 1.0.
    return PLAY_VOLUME[std::clamp<int>(GameLib::GetSysVolume(), 0, PLAY_VOLUME.size() - 1)];
}

void CSoundList::Create(platform::Mixer& mixer, int count) {
    m_aArray.clear();
    for (int sound = 0; sound < count; ++sound) m_aArray.emplace_back(mixer, sound);
    m_aFlag.assign(count, 0);
}

void CSoundList::Frame() {
    constexpr int FADE_STEP = 4;
    for (int& guard : m_aFlag) guard = std::max(guard - 1, 0);

    if (m_nFadeCount == 0) return;
    if (--m_nFadeCount == 0) {
        StopBGM();
        // StopBGM has already cleared the current piece, so PlayBGM does not refuse the next one,
        // even if it is the same.
        if (m_nNextBGM != NONE) PlayBGM(std::exchange(m_nNextBGM, NONE));
    } else if (m_nFadeCount % FADE_STEP == 0 && m_nBGM != NONE) {
        // Set at counts 28, 24 and so on down to 4. At full volume that is 28 / 30, about 0.93,
        // falling to about 0.13 before the stop at 0.
        m_aArray[m_nBGM].SetVolume(m_nFadeCount * GetVol() / FADE_COUNT);
    }
}

void CSoundList::UpdateVolume() {
    for (int sound = 0; Has(sound); ++sound) {
        const bool fading = sound == m_nBGM && (m_nFadeCount > 0 || !m_aArray[sound].IsPlayBGM());
        if (!fading) m_aArray[sound].SetVolume(GetVol());
    }
}

void CSoundList::Pause() {
    for (CSoundObj& sound : m_aArray) sound.Pause();
}

void CSoundList::Restart() {
    for (CSoundObj& sound : m_aArray) sound.Restart();
}

int CSoundList::Play(int sound) {
    if (!Has(sound) || m_aFlag[sound] != 0) return NONE;
    m_aFlag[sound] = THROUGH_TIME;
    m_aArray[sound].Play(m_nPlayID);
    // Ids count up and wrap to 0 after MAX_PLAY_ID, so they never equal NONE.
    return std::exchange(m_nPlayID, (m_nPlayID + 1) & MAX_PLAY_ID);
}

void CSoundList::StopSoundID(int id) {
    if (id == NONE) return;
    for (CSoundObj& sound : m_aArray) sound.StopID(id);
}

void CSoundList::PlayBGM(int piece, double start) {
    // A start position other than 0 restarts even the current piece.
    if (piece == m_nBGM && start == 0) return;
    m_nFadeCount = 0;
    StopBGM();
    if (!Has(piece)) return;
    m_nBGM = piece;
    m_aArray[piece].PlayBGM(start);
}

void CSoundList::StopBGM() {
    if (m_nBGM != NONE) m_aArray[std::exchange(m_nBGM, NONE)].Stop();
}

void CSoundList::FadeBGM(int next) {
    if (next == m_nBGM) return;
    if (m_nBGM == NONE) {
        PlayBGM(next);
        m_nNextBGM = NONE;
        return;
    }
    m_nFadeCount = FADE_COUNT;
    m_nNextBGM = next;
    m_aArray[m_nBGM].SetFade();
}

void CSoundList::PushBGM() {
    // In silence the piece remembered earlier is kept. PopBGM does not clear it, so it can be
    // started repeatedly.
    if (m_nBGM != NONE) m_nPushBGM = m_nBGM;
}

void CSoundList::PopBGM() {
    if (m_nPushBGM != NONE) PlayBGM(m_nPushBGM);
}
