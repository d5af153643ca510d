/*
 * Runs sessions of random input until enough random frames have been played. A session fills a
 * store in memory from one save and starts the game on it twice; in a start, rounds of blind play
 * take turns with a search for a way out. A single tally is handed down by reference and gathers
 * the figures printed at the end. A failure gets the game's position added while that game still
 * exists, then costs the session, and the tenth one ends the run.
 */
#include <fmt/format.h>

#include <climits>
#include <set>

#include "app/GameLib.h"
#include "app/Main.h"
#include "battle/BattleLib.h"
#include "field/CScena_MainMenu.h"
#include "platform/headless/MemoryStore.h"
#include "player/CUserData.h"
#include "player/PlayerLib.h"
#include "soak/Monkey.h"
#include "soak/Trials.h"

namespace soak {
namespace {

constexpr int STARTS = 2;  // of the game in a session: the second goes on from what the first saved
constexpr int ROUNDS = 3;  // of random play in each
constexpr int LONGEST_ROUND = 6000;
constexpr int DRAW_INTERVAL = 47;
constexpr int MOST_FAILURES = 10;
constexpr std::size_t SAVE_STRIDE = 7919;  // a prime, so that a few sessions are spread over the whole story

// Summed over all sessions. The battle and event frames are parts of randomFrames, while
// otherFrames lies outside it.
struct Tally {
    long long randomFrames = 0;
    long long otherFrames = 0;
    long long battleFrames = 0;
    long long eventFrames = 0;
    int waysOut = 0;
    std::set<int> maps;
    std::set<int> modes;
};

void PlayRound(Session& game, Monkey& monkey, int frames, Tally& tally) {
    // An action may take many frames, so a round can overrun its end by part of the last action.
    for (const long long end = game.Now() + frames; game.Now() < end;) {
        const long long start = game.Now();
        monkey.DoAnything();
        const long long taken = game.Now() - start;
        tally.randomFrames += taken;
        if (!GameLib::IsPlayGame()) continue;
        const CScena_MainMenu& scene = *Sys().m_Scena_MainMenu;
        // The whole action is booked under the state that the game is in after it, so the split is
        // approximate.
        if (scene.m_Event.IsExecute()) (BattleLib::IsBattle() ? tally.battleFrames : tally.eventFrames) += taken;
        tally.maps.insert(PlayerLib::GetMap());
        tally.modes.insert(scene.GetMode());
    }
}

// Ends by closing the game in the middle of whatever it is doing.
void PlayOnce(platform::Store& store, int number, Dice& dice, Tally& tally) {
    // The order of draws belongs to what a session's number settles: one more draw ahead of these
    // would change everything that follows.
    const int mode = dice.Pick(MODES);
    Session game(store, mode, dice.Below(INT_MAX));
    Monkey monkey(game, dice);
    try {
        Require(!PlayerLib::GetSaveData(0).IsBackup(), "the slot does not load");
        game.DrawEvery(DRAW_INTERVAL);
        game.Continue();
        for (int round = 1; round <= ROUNDS; ++round) {
            PlayRound(game, monkey, dice.Between(1, LONGEST_ROUND), tally);
            // About half of the starts skip the last search, so that the game is also closed in
            // states which FindWayOut would have cleared up.
            if (round == ROUNDS && dice.OneIn(2)) break;
            const long long start = game.Now();
            monkey.FindWayOut();
            tally.otherFrames += game.Now() - start;
            ++tally.waysOut;
        }
    } catch (const Failure& failure) {
        const std::string shot = fmt::format("soak-{}.png", number);
        // This runs one more frame, which the frame number in the message then includes.
        game.Shot(shot);
        throw Failure(fmt::format("{}, in frame {}, on map {}, in mode {}, after label {}; see {}", failure.what(),
                                  game.Now(), PlayerLib::GetMap(), static_cast<int>(Sys().m_Scena_MainMenu->GetMode()),
                                  Sys().m_Scena_MainMenu->m_Event.m_nLabel, shot));
    }
}

}  // namespace

void SurviveRandomPlay(std::span<const Save> saves, long long frames, int firstSession, const std::string& keepFolder) {
    Tally tally;
    int failures = 0;
    int number = firstSession;
    for (; tally.randomFrames < frames; ++number) {
        // With 100 saves, sessions 1, 2 and 3 take the saves 19, 38 and 57. The list must not be
        // empty.
        const Save& save = saves[number * SAVE_STRIDE % saves.size()];
        // Said first, since a sanitizer's report ends the process.
        fmt::print("session {}: {}\n", number, save.path);
        std::fflush(stdout);

        platform::MemoryStore store;
        for (int slot = 0; slot < GAME::SAVEDATA_COUNT; ++slot) store.objects[SlotName(slot)] = AsObject(save.text);
        Dice dice(number);
        try {
            for (int start = 0; start < STARTS; ++start) PlayOnce(store, number, dice, tally);
        } catch (const Failure& failure) {
            fmt::print("session {} FAILED: {}\n", number, failure.what());
            // A session that fails at once adds no frames, so this limit is what ends the loop if
            // they all do.
            Require(++failures < MOST_FAILURES, "too many sessions failed");
        }
        // Reached after a failed session too, which keeps the save it broke off with.
        if (!keepFolder.empty()) {
            WriteSlot(*OpenFolder(fmt::format("{}/{}", keepFolder, number)), store.objects.at(SlotName(0)));
        }
    }
    fmt::print(
        "{} random frames in {} sessions ({} in battles, {} in other events), on {} maps and in {} modes of the "
        "game scene; {} ways out found in {} more frames\n",
        tally.randomFrames, number - firstSession, tally.battleFrames, tally.eventFrames, tally.maps.size(),
        tally.modes.size(), tally.waysOut, tally.otherFrames);
    Require(failures == 0, fmt::format("{} sessions failed", failures));
}

}  // namespace soak
