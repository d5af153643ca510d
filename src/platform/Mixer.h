// Plays embedded sounds, several at once.
#pragma once

#include <string_view>

namespace platform {

// Names one play. Never handed out twice, so a stale one is harmless.
using Channel = long long;
inline constexpr Channel NO_CHANNEL = 0;

class Mixer {
public:
    virtual ~Mixer() = default;

    // `times` counts the first pass. `volume` runs from 0 to 1. NO_CHANNEL when nothing started.
    virtual Channel Play(std::string_view sound, double startMs, int times, double volume) = 0;
    virtual void Stop(Channel channel) = 0;
    virtual void SetVolume(Channel channel, double volume) = 0;
    virtual bool IsPlaying(Channel channel) const = 0;
    // Milliseconds into the sound; 0 for a play that has ended.
    virtual double Position(Channel channel) const = 0;
    // The host calls this once a frame.
    virtual void Advance(double /*milliseconds*/) {}
};

}  // namespace platform
