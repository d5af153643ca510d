/*
 * Kills the game at random moments while it saves, and checks that the folder then holds the old
 * state or the new one, whole. A forked child saves numbered states without pause and counts the
 * finished ones in shared memory. After each kill the parent starts a game on the same folder,
 * reads the number it finds and compares it with the count. That number is where the next child
 * goes on.
 */
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "app/GameLib.h"
#include "app/Main.h"
#include "base/StrLib.h"
#include "player/CConfigData.h"
#include "player/CUserData.h"
#include "soak/Trials.h"
#include "support/TempFolder.h"

namespace soak {
namespace {

constexpr int LONGEST_LIFE_US = 30'000;
constexpr int OTHER_FILES_INTERVAL = 4;  // saves between two of the backup and the settings

// In memory that outlives the child.
struct Progress {
    // Set by the child once its game is loaded, so that the random lifetime covers saving and not
    // the start.
    std::atomic<bool> saving = false;
    std::atomic<int> lastSaved = 0;
};

// A state's number stands near both ends of the record.
void Stamp(CUserData& slot, int state) {
    slot.SetPrm(GAME::SAVEPRM_BATTLE_COUNT, state);
    slot.m_strTweet = StrLib::Number(state);
}

int ReadStamp(const CUserData& slot) {
    const int state = slot.GetPrm(GAME::SAVEPRM_BATTLE_COUNT);
    // A file with the beginning of one save and the end of another gives two different numbers.
    Require(slot.m_strTweet == StrLib::Number(state), "the slot is a mixture of two states");
    return state;
}

void WriteAll(int state) {
    Stamp(Sys().GetSaveData(), state);
    GameLib::Save();
    // The slot is written first, so a backup can be as new as the slot but not newer.
    if (state % OTHER_FILES_INTERVAL != 0) return;
    GameLib::Save(true);
    GameLib::SaveConfig();
}

[[noreturn]] void SaveUntilKilled(const std::string& folder, Progress& progress) {
    // If the parent dies, the child gets another parent and the loop below ends, so it does not
    // save on forever.
    const pid_t parent = getppid();
    try {
        const auto store = OpenFolder(folder);
        Session game(*store, Def::EXECMODE_WEB, progress.lastSaved);
        game.Continue();
        progress.saving = true;
        while (getppid() == parent) {
            WriteAll(progress.lastSaved + 1);
            Require(!Sys().m_winSaveError, "the game could not save");
            // Raised only after everything is written. A kill just before this leaves a new state
            // that is not counted yet.
            ++progress.lastSaved;
        }
    } catch (const Failure& failure) {
        fmt::print(stderr, "{}\n", failure.what());
    }
    // Leaves without the exit handlers and static destructors that the child inherited from its
    // parent.
    _exit(EXIT_FAILURE);
}

void StartAndKill(const std::string& folder, Progress& progress, std::chrono::microseconds life) {
    progress.saving = false;
    const pid_t child = fork();
    Require(child >= 0, "cannot fork");
    if (child == 0) SaveUntilKilled(folder, progress);

    int status = 0;
    while (!progress.saving) {
        // With WNOHANG, 0 means that the child is still running; any other result means it ended
        // or could not be waited for.
        Require(waitpid(child, &status, WNOHANG) == 0, "the game did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(life);
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    // A child that ended by an error or a crash has not died of the kill, and fails the trial.
    Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game ended by itself");
}

// The state that a newly started game finds.
int Inspect(const std::string& folder) {
    const auto store = OpenFolder(folder);
    const Driver game(*store, Def::EXECMODE_WEB, 0);
    CUserData& slot = Sys().GetSaveData(0);
    // The slot itself has to load; falling back on the backup would hide a broken file.
    Require(slot.IsExistSaveData() && !slot.IsBackup(), "the slot does not load");
    const int state = ReadStamp(slot);
    // Loads over the same object, so the slot's number had to be read before.
    Require(slot.LoadCookie(true), "the backup does not load");
    Require(ReadStamp(slot) <= state, "the backup is ahead of the slot");
    Require(Sys().m_Config->IsExistSaveData(), "the settings do not load");
    return state;
}

// A leftover is no failure. The count shows how many kills left a write unfinished.
bool HasUnfinishedFile(const std::string& folder) {
    return std::ranges::any_of(std::filesystem::directory_iterator(folder),
                               [](const auto& file) { return file.path().extension() == ".tmp"; });
}

}  // namespace

void SurviveKills(const Save& save, int kills, std::uint64_t seed) {
    const TempFolder folder;
    {
        const auto store = OpenFolder(folder.Path());
        WriteSlot(*store, AsObject(save.text));
        Session game(*store, Def::EXECMODE_WEB, seed);
        game.Continue();
        // State 0 is a multiple of the interval, so slot, backup and settings all exist before the
        // first kill.
        WriteAll(0);
    }
    // An anonymous shared mapping stays common to parent and child after fork, while ordinary
    // memory would be copied.
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(shared != MAP_FAILED, "cannot share memory");
    Progress& progress = *new (shared) Progress;

    Dice dice(seed);
    int foundNew = 0;
    int unfinished = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        StartAndKill(folder.Path(), progress, std::chrono::microseconds(dice.Below(LONGEST_LIFE_US)));
        const int old = progress.lastSaved;
        const int found = Inspect(folder.Path());
        // If 41 was the last state counted, the child was at work on 42, so 41 and 42 are both
        // right and anything else is a loss.
        Require(found == old || found == old + 1, fmt::format("kill {} left state {} after {}", kill, found, old));
        foundNew += found - old;
        unfinished += HasUnfinishedFile(folder.Path()) ? 1 : 0;
        // The child may have saved 42 without counting it. Going on from what was found makes the
        // next state 43.
        progress.lastSaved = found;
    }
    fmt::print("{} kills during {} saves: the old state loaded {} times and the new {}; {} left a temporary file\n",
               kills, progress.lastSaved.load(), kills - foundNew, foundNew, unfinished);
    munmap(shared, sizeof(Progress));
}

}  // namespace soak
