// The speakers' portraits in the message window: each is a rectangle cut from a numbered picture.
#pragma once

#include <optional>
#include <span>

namespace Portraits {

// The largest clip that the window has room for.
inline constexpr int MAX_WIDTH = 180;
inline constexpr int MAX_HEIGHT = 120;

struct Clip {
    int number = 0;  // EventDef::MCHR_...
    int image = 0;
    int x = 0;  // in the whole sheet, so a later frame is reached by its y
    int y = 0;
    int width = 0;
    int height = 0;
    bool mirrored = false;
};

std::span<const Clip> Rows();
// An odd number without a row of its own is the mirror image of the portrait before it.
std::optional<Clip> Find(int number);

}  // namespace Portraits
