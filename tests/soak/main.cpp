/*
 * Parses the command line, reads the saves once and passes them to the one subcommand that was
 * chosen. The options are bound to local variables, which the parser fills before a trial starts.
 * A Failure becomes a message and the exit status that CommandLine::Fail gives.
 */
#include <fmt/format.h>

#include <fstream>

#include "app/CommandLine.h"
#include "soak/DamagedFiles.h"
#include "soak/Trials.h"

namespace {

void WriteSpecimens(std::span<const soak::Save> saves, const std::string& folder) {
    for (const soak::Save& save : saves) {
        // The number is the save's place in the span, so the first becomes sound-0.
        std::ofstream file(fmt::format("{}/sound-{}", folder, &save - saves.data()));
        // Flushed inside the check, because an error that shows up when the file closes would go
        // unnoticed.
        soak::Require(!!(file << soak::SpecimenOf(save) << std::flush), "cannot write into " + folder);
    }
}

}  // namespace

// CLI11 throws here only if the options below are misdeclared, and whatever else a trial throws should stop it as
// loudly as a crash.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    CLI::App options("Tries to break Brisolde and its saves.", "brisolde-soak");
    std::string savesFolder;
    std::string outFolder;
    int count = 0;
    int seed = 1;
    bool mounts = false;
    // Exactly one subcommand is needed. Falling through lets --saves and --seed stand after its
    // name too; subcommands inherit this when they are added, so it has to be set first.
    options.require_subcommand(1)->fallthrough();
    options.add_option("--saves", savesFolder, "Folder with the saves to start from, at any depth")->required();
    options.add_option("--seed", seed, "Seed of the dice; for play, the first session (default: 1)")
        ->check(CLI::NonNegativeNumber);
    const auto addTrial = [&](const char* name, const char* help) {
        CLI::App* trial = options.add_subcommand(name, help);
        // The three trials with a count share one variable, which works because one subcommand
        // runs at a time.
        trial->add_option("count", count)->required()->check(CLI::PositiveNumber);
        return trial;
    };
    CLI::App* kills = addTrial("kills", "Kill a game that is saving, so many times");
    CLI::App* files = addTrial("files", "Load and play so many damaged files");
    CLI::App* play = addTrial("play", "Play at random for at least so many frames");
    play->add_option("--keep", outFolder, "Folder that gets the save that each session leaves");
    CLI::App* folders = options.add_subcommand("folders", "Save into folders that cannot be written");
    folders->add_flag("--mount", mounts, "Use a really full and a really read-only file system");
    CLI::App* specimens = options.add_subcommand("specimens", "Write the saves as a corpus for brisolde-fuzz");
    specimens->add_option("folder", outFolder)->required()->check(CLI::ExistingDirectory);
    // A status means that the program is to end here, before any save is read.
    if (const auto status = CommandLine::Parse(options, argc, argv)) return *status;

    try {
        const std::vector<soak::Save> saves = soak::ReadSaves(savesFolder);
        // Kills and folders work on a single save, the last in the order of paths.
        if (*kills) soak::SurviveKills(saves.back(), count, seed);
        if (*folders) soak::SurviveBadFolders(saves.back(), mounts);
        if (*files) soak::SurviveDamagedFiles(saves, count, seed);
        if (*play) soak::SurviveRandomPlay(saves, count, seed, outFolder);
        if (*specimens) WriteSpecimens(saves, outFolder);
    } catch (const soak::Failure& failure) {
        // Brings out what the trial has printed so far ahead of the message about its failure.
        std::fflush(stdout);
        return CommandLine::Fail(options, failure.what());
    }
    return EXIT_SUCCESS;
}
