// What the game's executables share of their command lines. Only their main files include this.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>

#include "base/Def.h"

namespace CommandLine {

inline constexpr int EXIT_BAD_ARGUMENT = 2;

inline void AddMode(CLI::App& options, int& mode) {
    const auto choose = [&mode](const std::string& name) {
        mode = name == "web" ? Def::EXECMODE_WEB : name == "iphone" ? Def::EXECMODE_IPHONE : Def::EXECMODE_ANDROID;
    };
    mode = Def::EXECMODE_ANDROID;
    options
        .add_option_function<std::string>("--mode", choose,
                                          "Controls and layout; web suits a mouse and keyboard (default: android)")
        ->check(CLI::IsMember({"web", "android", "iphone"}))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

// Says why in one line, and gives the exit status.
inline int Fail(const CLI::App& options, const std::string& reason, int status = EXIT_FAILURE) {
    std::fprintf(stderr, "%s: %s\n", options.get_name().c_str(), reason.c_str());
    return status;
}

// The exit status when the program should end here. CLI11 reports by throwing; it goes no further than this.
inline std::optional<int> Parse(CLI::App& options, int argc, char** argv) {
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return options.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return Fail(options, std::string(error.what()) + " (see --help)", EXIT_BAD_ARGUMENT);
    }
    return std::nullopt;
}

}  // namespace CommandLine
