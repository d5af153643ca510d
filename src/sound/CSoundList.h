// All sounds. Effects and music share one numbering: any sound can be played once as an effect, or looped as the one
// piece of music.
#pragma once

#include <vector>

#include "sound/CSoundObj.h"

class CSoundList {
public:
    static constexpr int NONE = -1;
    static constexpr int FADE_COUNT = 30;
    static constexpr int THROUGH_TIME = 3;  // frames in which a sound refuses to be played again
    static constexpr int MAX_PLAY_ID = 0xFFFFFF;

    // The factor of the player's volume step.
    static double GetVol();

    void Create(platform::Mixer& mixer, int count);
    void Frame();
    void UpdateVolume();
    void Pause();
    void Restart();

    // Returns a play id, or NONE when the sound was refused.
    int Play(int sound);
    void StopSoundID(int id);

    // Asking for the current piece changes nothing.
    void PlayBGM(int piece, double start = 0);
    // Does not cancel a fade: the next piece still follows.
    void StopBGM();
    void FadeBGM(int next = NONE);
    // A fading piece is current until its fade ends.
    int GetBGM() const { return m_nBGM; }

    // Remembers the current piece, and starts it again.
    void PushBGM();
    void PopBGM();

private:
    bool Has(int sound) const { return sound >= 0 && sound < std::ssize(m_aArray); }

    std::vector<CSoundObj> m_aArray;
    std::vector<int> m_aFlag;  // frames until each sound may be played again
    int m_nPlayID = 0;
    int m_nBGM = NONE;
    int m_nNextBGM = NONE;
    int m_nPushBGM = NONE;
    int m_nFadeCount = 0;
};
