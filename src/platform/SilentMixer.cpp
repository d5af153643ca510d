/*
 * Keeps a list of running plays and moves their positions on by the time it is told has passed,
 * without making a sound. Advance drops a play once its passes are used up, after which its
 * channel is no longer found.
 */
#include "platform/SilentMixer.h"

#include <algorithm>

#include "platform/Assets.h"
#include "platform/Codec.h"

namespace platform {

Channel SilentMixer::Play(std::string_view sound, double startMs, int times, double volume) {
    const Asset* asset = FindAsset(sound);
    const double length = asset != nullptr ? OggMilliseconds(asset->Bytes()) : 0;
    startMs = std::max(startMs, 0.0);
    // A missing asset has length 0 and ends here too, so a listed voice has a length above 0.
    if (startMs >= length) return NO_CHANNEL;
    m_aVoice.push_back({++m_nLastChannel, std::string(sound), length, startMs, std::max(times, 1), volume});
    return m_nLastChannel;
}

void SilentMixer::Stop(Channel channel) {
    std::erase_if(m_aVoice, [channel](const Voice& voice) { return voice.channel == channel; });
}

void SilentMixer::SetVolume(Channel channel, double volume) {
    const auto found = std::ranges::find(m_aVoice, channel, &Voice::channel);
    if (found != m_aVoice.end()) found->volume = volume;
}

double SilentMixer::Position(Channel channel) const {
    const Voice* voice = Find(channel);
    return voice != nullptr ? voice->positionMs : 0;
}

void SilentMixer::Advance(double milliseconds) {
    for (Voice& voice : m_aVoice) {
        voice.positionMs += milliseconds;
        // Each pass that ends carries its remainder over: length 100, position 90 and 2 times,
        // advanced by 30, gives position 20 with 1 left.
        for (; voice.positionMs >= voice.lengthMs && voice.times > 0; voice.times--) voice.positionMs -= voice.lengthMs;
    }
    std::erase_if(m_aVoice, [](const Voice& voice) { return voice.times == 0; });
}

const SilentMixer::Voice* SilentMixer::Find(Channel channel) const {
    const auto found = std::ranges::find(m_aVoice, channel, &Voice::channel);
    return found != m_aVoice.end() ? &*found : nullptr;
}

}  // namespace platform
