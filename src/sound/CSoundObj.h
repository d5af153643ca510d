// One embedded sound and the up to three channels on which it is playing.
#pragma once

#include <array>
#include <string>

#include "platform/Mixer.h"

class CSoundObj {
public:
    static constexpr int BUFFER_COUNT = 3;
    static constexpr int NO_ID = -1;

    static std::string GetName(int sound);

    CSoundObj(platform::Mixer& mixer, int sound) : m_pMixer(&mixer), m_strName(GetName(sound)) {}

    // Once, in place of the oldest of three plays. Positions are milliseconds.
    void Play(int id, double start = 0);
    void PlayBGM(double start = 0);
    void Stop();
    bool StopID(int id);
    void SetVolume(double volume);

    // A fading piece no longer counts as playing, so that a change of volume leaves it alone.
    void SetFade() { m_bPlay = false; }
    bool IsPlayBGM() const { return m_bPlay; }

    // An effect resumes where it stopped, music from its beginning, and neither if it had not got under way.
    void Pause();
    void Restart();

private:
    static constexpr double PAUSE_NONE = 0;
    struct Voice {
        platform::Channel channel = platform::NO_CHANNEL;
        int id = NO_ID;
        double pausePos = PAUSE_NONE;
    };

    void StopVoice(Voice& voice);

    platform::Mixer* m_pMixer;
    std::string m_strName;
    std::array<Voice, BUFFER_COUNT> m_aChannel{};
    int m_nPtr = 0;  // the channel of the next effect
    bool m_bPause = false;
    bool m_bPlay = false;
    bool m_bBGM = false;
};
