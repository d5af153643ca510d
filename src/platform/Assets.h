// The pictures, symbols, sounds and font that the build embeds, looked up by name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/Bitmap.h"

namespace platform {

struct Asset {
    std::string_view name;
    const std::uint8_t* begin = nullptr;
    const std::uint8_t* end = nullptr;
    // Symbols only: the frames stacked in the sheet, where the top left corner lies from the symbol's position,
    // and the ticks that each frame stays.
    int frames = 1;
    int originX = 0;
    int originY = 0;
    int hold = 1;

    std::span<const std::uint8_t> Bytes() const { return {begin, end}; }
};

// Sorted by name. Defined by the file that tools/embed.py writes.
std::span<const Asset> EmbeddedAssets();

const Asset* FindAsset(std::string_view name);
// Decodes the picture anew on each call.
std::optional<Bitmap> LoadPicture(std::string_view name);

}  // namespace platform
