// The trials of brisolde-soak. Each prints what it measured, or throws Failure. scripts/soak runs them at full size.
#pragma once

#include <span>

#include "soak/Session.h"

namespace soak {

// Kills a game that saves continually. Each time, the slot must hold the last state saved or the one being saved.
void SurviveKills(const Save& save, int kills, std::uint64_t seed);

// Saves into a folder that cannot take the save, and then can again. With `mounts` the folder is a file system of its
// own, filled up and then made read-only, which takes the right to mount. Without, permissions and a limit on the
// size of files stand in the way, which works for any user.
void SurviveBadFolders(const Save& save, bool mounts);

// Damages files blindly, as brisolde-fuzz does with libFuzzer's guidance.
void SurviveDamagedFiles(std::span<const Save> saves, int count, std::uint64_t seed);

// Plays at random, in sessions that are numbered from `firstSession` on. A session's number settles all of it: the
// save, the mode and every input.
void SurviveRandomPlay(std::span<const Save> saves, long long frames, int firstSession, const std::string& keepFolder);

}  // namespace soak
