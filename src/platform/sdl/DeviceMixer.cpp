/*
 * Plays sounds through SDL_mixer: long ones on its single music stream, the others as decoded
 * chunks on one of 32 voices. Play notes the channel number, start and length in m_aPlay, and the
 * other calls find the voice there through VoiceOf. Numbers rise with each successful play, so one
 * whose voice has been taken over no longer matches, and calls with it do nothing.
 */
#include "platform/sdl/DeviceMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/Assets.h"
#include "platform/Codec.h"

namespace platform {

namespace {

constexpr int RATE = 44100;
constexpr int SPEAKERS = 2;
// Two speakers of two bytes each make 4.
constexpr int SAMPLE_BYTES = SPEAKERS * sizeof(Sint16);
constexpr int BUFFER_SAMPLES = 1024;
constexpr int VOICES = 32;
constexpr double LONGEST_KEPT_MS = 15000;

template <auto Free>
struct Freed {
    void operator()(auto* object) const { Free(object); }
};
using Chunk = std::unique_ptr<Mix_Chunk, Freed<Mix_FreeChunk>>;
using Music = std::unique_ptr<Mix_Music, Freed<Mix_FreeMusic>>;

SDL_RWops* Reader(const Asset& asset) {
    // Reads the asset in place, so its bytes must outlast the reader. The loaders are passed
    // SDL_TRUE and close it.
    return SDL_RWFromConstMem(asset.begin, static_cast<int>(asset.Bytes().size()));
}

int Level(double volume) {
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

class DeviceMixer : public Mixer {
public:
    DeviceMixer() { Mix_AllocateChannels(VOICES); }
    DeviceMixer(const DeviceMixer&) = delete;
    DeviceMixer& operator=(const DeviceMixer&) = delete;
    ~DeviceMixer() override {
        // The excerpts point into the decoded sounds and must go before them, and all must be
        // freed before the audio closes.
        m_Stream.reset();
        m_aExcerpt = {};
        m_Decoded.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    Channel Play(std::string_view sound, double startMs, int times, double volume) override {
        const Asset* asset = FindAsset(sound);
        const double length = asset != nullptr ? OggMilliseconds(asset->Bytes()) : 0;
        startMs = std::max(startMs, 0.0);
        // An unknown sound has length 0 and ends here, as does a start past the end.
        if (startMs >= length) return NO_CHANNEL;
        times = std::max(times, 1);
        const int voice = length > LONGEST_KEPT_MS ? StartStream(*asset, startMs, times, volume)
                                                   : StartDecoded(*asset, startMs, times, volume);
        if (voice == NO_VOICE) return NO_CHANNEL;
        // A play at tick 10,000 from 2,000 ms counts as begun at 8,000, so at tick 11,000 Position
        // gives 3,000.
        m_aPlay[voice] = {++m_nLastChannel, static_cast<double>(SDL_GetTicks64()) - startMs, length};
        return m_nLastChannel;
    }

    void Stop(Channel channel) override {
        const int voice = VoiceOf(channel);
        if (voice == STREAM) {
            Mix_HaltMusic();
        } else if (voice != NO_VOICE) {
            Mix_HaltChannel(voice);
        }
    }

    void SetVolume(Channel channel, double volume) override {
        const int voice = VoiceOf(channel);
        if (voice == STREAM) {
            Mix_VolumeMusic(Level(volume));
        } else if (voice != NO_VOICE) {
            Mix_Volume(voice, Level(volume));
        }
    }

    bool IsPlaying(Channel channel) const override { return VoiceOf(channel) != NO_VOICE; }

    double Position(Channel channel) const override {
        const int voice = VoiceOf(channel);
        if (voice == NO_VOICE) return 0;
        return std::fmod(static_cast<double>(SDL_GetTicks64()) - m_aPlay[voice].beganAt, m_aPlay[voice].lengthMs);
    }

private:
    static constexpr int NO_VOICE = -1;
    static constexpr int STREAM = VOICES;

    struct Playing {
        Channel channel = NO_CHANNEL;
        double beganAt = 0;  // the tick at which the sound's start would have played
        double lengthMs = 0;
    };

    int VoiceOf(Channel channel) const {
        const auto found = std::ranges::find(m_aPlay, channel, &Playing::channel);
        // Unused entries hold NO_CHANNEL and would match it, hence the first test.
        if (channel == NO_CHANNEL || found == m_aPlay.end()) return NO_VOICE;
        const int voice = static_cast<int>(found - m_aPlay.begin());
        // Entries are not cleared when a sound ends, so SDL_mixer is asked whether the voice still
        // plays.
        return (voice == STREAM ? Mix_PlayingMusic() : Mix_Playing(voice)) != 0 ? voice : NO_VOICE;
    }

    int StartStream(const Asset& asset, double startMs, int times, double volume) {
        // Replacing the stream frees the previous music, which stops it.
        m_Stream.reset(Mix_LoadMUSType_RW(Reader(asset), MUS_OGG, SDL_TRUE));
        Mix_VolumeMusic(Level(volume));
        return m_Stream && Mix_FadeInMusicPos(m_Stream.get(), times, 0, startMs / 1000) == 0 ? STREAM : NO_VOICE;
    }

    int StartDecoded(const Asset& asset, double startMs, int times, double volume) {
        Chunk& whole = m_Decoded[&asset];
        if (!whole) whole.reset(Mix_LoadWAV_RW(Reader(asset), SDL_TRUE));
        const int voice = Mix_GroupAvailable(-1);
        // Cut to a whole sample before the multiplication, so the excerpt starts on the left
        // speaker: 10.5 ms is 463 samples, or 1,852 bytes.
        const auto skipped = static_cast<Uint32>(startMs * RATE / 1000) * SAMPLE_BYTES;
        if (!whole || voice < 0 || skipped >= whole->alen) return NO_VOICE;
        // Makes a chunk over the same memory without copying, so the decoded sound must stay in
        // m_Decoded.
        m_aExcerpt[voice].reset(Mix_QuickLoad_RAW(whole->abuf + skipped, whole->alen - skipped));
        Mix_Volume(voice, Level(volume));
        // This call counts repeats after the first play, unlike the music call, which takes the
        // number of plays. Its failure value, -1, equals NO_VOICE.
        return Mix_PlayChannel(voice, m_aExcerpt[voice].get(), times - 1);
    }

    std::map<const Asset*, Chunk> m_Decoded;
    std::array<Chunk, VOICES> m_aExcerpt;  // views of the decoded sounds, from where each play began
    Music m_Stream;
    // The extra last entry belongs to the stream.
    std::array<Playing, VOICES + 1> m_aPlay;
    Channel m_nLastChannel = NO_CHANNEL;
};

}  // namespace

std::unique_ptr<Mixer> OpenDeviceMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // The final 0 allows no other format, which the byte arithmetic in StartDecoded relies on.
    if (Mix_OpenAudioDevice(RATE, AUDIO_S16SYS, SPEAKERS, BUFFER_SAMPLES, nullptr, 0) != 0) return nullptr;
    return std::make_unique<DeviceMixer>();
}

}  // namespace platform
