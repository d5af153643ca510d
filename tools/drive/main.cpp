/*
 * Reads commands from standard input and plays them on one game until the input ends or a command
 * fails. Answers go to standard output, while the reason for a failure goes to standard error and
 * ends the program.
 */
#include <iostream>
#include <sstream>

#include "app/CommandLine.h"
#include "drive/Driver.h"
#include "platform/FileStore.h"
#include "platform/headless/MemoryStore.h"

// NOLINTNEXTLINE(bugprone-exception-escape): CLI11 throws here only if the options below are misdeclared
int main(int argc, char** argv) {
    CLI::App options(
        "Plays Brisolde without a window, by one command a line from standard input:\n"
        "wait N, move X Y, press, release, tap X Y, key CODE, shot FILE.png, text",
        "brisolde-drive");
    int mode = 0;
    std::string saveDir;
    std::uint64_t seed = 1;
    CommandLine::AddMode(options, mode);
    options.add_option("--save-dir", saveDir, "Folder of the saves (default: none are kept)");
    options.add_option("--seed", seed, "Seed of the random source (default: 1)");
    if (const auto status = CommandLine::Parse(options, argc, argv)) return *status;

    std::string reason;
    std::unique_ptr<platform::Store> store = std::make_unique<platform::MemoryStore>();
    if (!saveDir.empty()) store = platform::FileStore::Open(saveDir, reason);
    // A null store means the folder could not be opened, and reason says why.
    if (!store) return CommandLine::Fail(options, reason);

    // Declared after the store, so it is destroyed first and the closing game can still save, also
    // on the early return below.
    Driver driver(*store, mode, seed);
    for (std::string line; std::getline(std::cin, line);) {
        std::ostringstream out;
        if (!driver.Command(line, out)) {
            std::cerr << options.get_name() << ": " << out.str();
            return CommandLine::EXIT_BAD_ARGUMENT;
        }
        // Flushed after each command, so a program at the other end of a pipe gets the answer
        // before it sends the next line.
        std::cout << out.str() << std::flush;
    }
    return EXIT_SUCCESS;
}
