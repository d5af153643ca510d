// The mixer without a device: nothing is heard, but plays last as long as their sounds, counted in frames.
#pragma once

#include <string>
#include <vector>

#include "platform/Mixer.h"

namespace platform {

class SilentMixer : public Mixer {
public:
    struct Voice {
        Channel channel = NO_CHANNEL;
        std::string sound;
        double lengthMs = 0;
        double positionMs = 0;
        int times = 1;
        double volume = 1;
    };

    Channel Play(std::string_view sound, double startMs, int times, double volume) override;
    void Stop(Channel channel) override;
    void SetVolume(Channel channel, double volume) override;
    bool IsPlaying(Channel channel) const override { return Find(channel) != nullptr; }
    double Position(Channel channel) const override;
    void Advance(double milliseconds) override;

    // What is playing now, oldest first.
    const std::vector<Voice>& Voices() const { return m_aVoice; }

private:
    const Voice* Find(Channel channel) const;

    std::vector<Voice> m_aVoice;
    Channel m_nLastChannel = NO_CHANNEL;
};

}  // namespace platform
