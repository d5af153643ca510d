// Arithmetic on single pixels, for the platform's own drawing code.
#pragma once

#include <algorithm>
#include <cstdint>

namespace platform::pixel {

constexpr std::uint32_t OPAQUE = 255;

constexpr std::uint32_t Alpha(std::uint32_t color) {
    return color >> 24;
}
constexpr std::uint32_t Red(std::uint32_t color) {
    return (color >> 16) & 0xFF;
}
constexpr std::uint32_t Green(std::uint32_t color) {
    return (color >> 8) & 0xFF;
}
constexpr std::uint32_t Blue(std::uint32_t color) {
    return color & 0xFF;
}

// Each channel must be at most 255, or it spills into the one above it.
constexpr std::uint32_t Pack(std::uint32_t alpha, std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

// Scales by alpha / 255, rounded to nearest: 200 at alpha 128 gives 25727 / 255, so 100. An alpha
// of 255 leaves the channel unchanged.
constexpr std::uint32_t Multiply(std::uint32_t channel, std::uint32_t alpha) {
    return (channel * alpha + OPAQUE / 2) / OPAQUE;
}

constexpr std::uint32_t Premultiply(std::uint32_t color) {
    const std::uint32_t alpha = Alpha(color);
    return Pack(alpha, Multiply(Red(color), alpha), Multiply(Green(color), alpha), Multiply(Blue(color), alpha));
}

// Low alphas lose detail: 200 at alpha 1 is premultiplied to 1 and comes back as 255.
constexpr std::uint32_t Unpremultiply(std::uint32_t color) {
    const std::uint32_t alpha = Alpha(color);
    // Nothing can be recovered at alpha 0, and the division below would be by zero.
    if (alpha == 0) return 0;
    const auto divide = [alpha](std::uint32_t channel) {
        // The cap holds a channel larger than its alpha to 255.
        return std::min((channel * OPAQUE + alpha / 2) / alpha, OPAQUE);
    };
    return Pack(alpha, divide(Red(color)), divide(Green(color)), divide(Blue(color)));
}

}  // namespace platform::pixel
