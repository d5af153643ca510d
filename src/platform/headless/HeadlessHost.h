// The host without a window, a sound device or a real clock. Time passes only as frames are run.
#pragma once

#include "platform/Browser.h"
#include "platform/Clock.h"
#include "platform/InputQueue.h"
#include "platform/Machine.h"
#include "platform/Random.h"
#include "platform/SilentMixer.h"
#include "platform/Stage.h"

namespace platform {

class ManualClock : public Clock {
public:
    std::int64_t Now() const override { return static_cast<std::int64_t>(milliseconds); }

    double milliseconds = 1'767'268'800'000;  // noon on 1 January 2026
};

class RecordingBrowser : public Browser {
public:
    std::vector<std::string> opened;

private:
    bool Launch(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
};

// A seeded source whose next numbers can be dictated.
class RiggedRandom : public Random {
public:
    using Random::Random;

    double Next() override {
        if (upcoming.empty()) return Random::Next();
        const double number = upcoming.front();
        upcoming.pop_front();
        return number;
    }

    std::deque<double> upcoming;
};

struct HeadlessHost {
    HeadlessHost(Store& store, std::uint64_t seed)
        : random(seed), machine{stage, mixer, store, clock, random, browser, addresses, VIEW_WIDTH, VIEW_HEIGHT} {}

    void RunFrame(App& app) {
        constexpr double FRAME_MS = 1000.0 / FRAMES_PER_SECOND;
        clock.milliseconds += FRAME_MS;
        mixer.Advance(FRAME_MS);
        stage.AdvanceTree();
        input.RunFrame(app);
    }

    Stage stage;
    SilentMixer mixer;
    ManualClock clock;
    RiggedRandom random;
    RecordingBrowser browser;
    Addresses addresses;
    InputQueue input;
    Machine machine;
};

}  // namespace platform
