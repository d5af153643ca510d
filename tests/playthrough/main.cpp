/*
 * Parses the options, opens either a folder or memory as the store for the saves, and lets a
 * Player work through a Session built on that store. Copies of the saves are made only from the
 * memory store, after each place and, if asked, after every so many writes. Both kinds of copy end
 * in the same function, whose failures are thrown as Failure and reach the same handler as those
 * of the player. That handler adds the current place and a screenshot to the message and turns it
 * into the exit status.
 */
#include <fmt/format.h>

#include <filesystem>

#include "app/CommandLine.h"
#include "app/Main.h"
#include "platform/FileStore.h"
#include "platform/headless/MemoryStore.h"
#include "playthrough/Player.h"

namespace {

using namespace playthrough;

// Copies the saves into a folder of their own, from which a run or the game itself can go on.
void Keep(const platform::MemoryStore& saves, const std::string& folder) {
    // Open reports trouble by a null result and fills in the reason, which becomes the text of the
    // exception.
    std::string reason;
    const auto copy = platform::FileStore::Open(folder, reason);
    if (!copy) throw Failure(reason);
    for (const auto& [name, values] : saves.objects) {
        if (const auto outcome = copy->Write(name, values); !outcome.ok) throw Failure(outcome.reason);
    }
}

// Keeps the saves at every so many writes, and so in the middle of floors, scenes and battles too.
class SampledStore : public platform::MemoryStore {
public:
    Outcome Write(const std::string& name, const Values& values) override {
        Outcome outcome = MemoryStore::Write(name, values);
        // The write itself comes first, so the copy includes it. An interval of 3 copies after
        // writes 3, 6 and 9, into write-00003 and so on; at zero the counter does not even move.
        if (interval > 0 && ++m_nWrites % interval == 0) Keep(*this, fmt::format("{}/write-{:05}", folder, m_nWrites));
        return outcome;
    }

    int interval = 0;
    std::string folder;

private:
    int m_nWrites = 0;
};

}  // namespace

// CLI11 throws here only if the options below are misdeclared, and whatever else the player throws should stop it as
// loudly as a crash.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    CLI::App options("Plays Brisolde from the title by pointer and keys, and prints a line for each place.",
                     "brisolde-playthrough");
    // The same map serves as the list of permitted words and as the lookup after parsing, so at()
    // finds whatever passed the check.
    const std::map<std::string, Milestone> milestones = {{"ship", Milestone::Ship},
                                                         {"barrier", Milestone::Barrier},
                                                         {"ending", Milestone::Ending},
                                                         {"all", Milestone::All}};
    Player::Options play;
    std::string until = "all";
    std::string saveDir;
    std::string keepDir;
    SampledStore memory;
    bool blind = false;
    options.add_option("--until", until, "How far to play (default: all)")->check(CLI::IsMember(milestones));
    options.add_option("--places", play.places, "Stop after this many places")->check(CLI::PositiveNumber);
    options.add_option("--seed", play.seed, "Seed of the random source (default: 1)");
    // Kept for the exclusion below: with a save folder the session writes to files, and the memory
    // store from which --keep copies would stay empty.
    auto* saveOption =
        options.add_option("--save-dir", saveDir, "Folder of the saves; a game in its first slot is continued");
    options.add_option("--keep", keepDir, "Folder that gets a copy of the saves after each place")
        ->excludes(saveOption);
    options.add_option("--reopen", play.reopenSeconds, "Mean seconds of game time between closings (default: 720)")
        ->check(CLI::PositiveNumber);
    options.add_option("--keep-every", memory.interval, "Keep a copy after every so many saves as well")
        ->needs("--keep");
    options.add_flag("--blind", blind, "Do not draw the field and the battles: the same run, several times faster");
    options.add_flag("--verbose", play.verbose, "Print every errand and battle");
    if (const auto status = CommandLine::Parse(options, argc, argv)) return *status;
    play.until = milestones.at(until);

    std::string reason;
    const std::unique_ptr<platform::Store> files =
        saveDir.empty() ? nullptr : platform::FileStore::Open(saveDir, reason);
    if (!saveDir.empty() && !files) return CommandLine::Fail(options, reason);
    if (!keepDir.empty()) {
        memory.folder = keepDir;
        // The number of the folder comes from the address of the place, so the player must pass
        // the element of Itinerary() itself and not a copy. The third place lies two elements in
        // and goes to folder 03.
        play.onLeaving = [&](const Place& place) {
            Keep(memory, fmt::format("{}/{:02}", keepDir, &place - Itinerary().data() + 1));
        };
    }

    Session game(files ? *files : memory, play.seed, blind);
    try {
        Player(game, play).Play();
    } catch (const Failure& failure) {
        const std::string shot = std::filesystem::absolute(fmt::format("playthrough-{}.png", play.seed));
        // Pushes out the progress printed so far, so that it stands before the error message.
        std::fflush(stdout);
        return CommandLine::Fail(options, fmt::format("{}, on {}; {} {}", failure.what(), Describe(Here()),
                                                      game.Shot(shot) ? "see" : "could not write", shot));
    }
    return EXIT_SUCCESS;
}
