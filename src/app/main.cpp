/*
 * Reads the command line, opens the save folder and then the desktop host, and runs the game on
 * that host until it returns. Each step that fails ends the program with its reason and an exit
 * code. The order matters: the host is given the store, and the game is given the host's machine,
 * so each must exist before the next and outlive it.
 */
#include <csignal>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "platform/Browser.h"
#include "platform/FileStore.h"
#include "platform/sdl/DesktopHost.h"

// NOLINTNEXTLINE(bugprone-exception-escape): CLI11 throws here only if the options below are misdeclared
int main(int argc, char** argv) {
    CLI::App options("Brisolde, a small and cheerful role-playing game. Alt+Enter switches to full screen.",
                     "brisolde");
    int mode = 0;
    // The default goes in before the option is bound to the variable, so it stands when the option
    // is not given.
    std::string saveDir = platform::FileStore::DefaultFolder("brisolde");
    platform::DesktopHost::Settings settings = {.title = "ブリゾルデ"};
    CommandLine::AddMode(options, mode);
    options.add_option("--save-dir", saveDir, "Folder of the saves (default: $XDG_DATA_HOME/brisolde)")
        ->type_name("DIR");
    options.add_flag("--fullscreen", settings.fullScreen, "Start in full screen");
    options.set_version_flag("--version", "brisolde " BRISOLDE_VERSION);
    // A status means that the program ends here with that exit code; no status means that the run
    // goes on.
    if (const auto status = CommandLine::Parse(options, argc, argv)) return *status;

    // A limit on file sizes must fail the save, not end the game.
    std::signal(SIGXFSZ, SIG_IGN);

    std::string reason;
    const auto store = platform::FileStore::Open(saveDir, reason);
    if (!store) return CommandLine::Fail(options, reason);
    const auto addresses = platform::Addresses::FromEnvironment("BRISOLDE");
    const auto host = platform::DesktopHost::Open(settings, *store, addresses, reason);
    if (!host) return CommandLine::Fail(options, reason);

    // Declared last, so it is destroyed first, while the host and the store still exist.
    Game game(host->GetMachine(), mode);
    host->Run(game);
    return EXIT_SUCCESS;
}
