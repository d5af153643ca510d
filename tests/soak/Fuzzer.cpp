// brisolde-fuzz: libFuzzer's entry points. Its corpus holds specimens (DamagedFiles.h), and `brisolde-soak specimens`
// makes the first ones. One game serves many specimens, so a crash may need those before it to come back.
#include <fmt/format.h>

#include <cstdlib>

#include "soak/DamagedFiles.h"

namespace {

// Never destroyed: libFuzzer leaves through exit, in any state.
soak::SpecimenGame& TheGame() {
    static auto* game = new soak::SpecimenGame;
    return *game;
}

std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    return std::atexit([] { TheGame().PrintTally(); });
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    soak::Dice dice(seed);
    return soak::Damage(AsText(data, size), dice).copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        TheGame().Try(AsText(data, size));
    } catch (const soak::Failure& failure) {
        fmt::print(stderr, "brisolde-fuzz: {}\n", failure.what());
        std::abort();
    }
    return 0;
}
