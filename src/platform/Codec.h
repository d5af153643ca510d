// Conversions at the edges: PNG, DEFLATE, Ogg lengths and text encodings. None of them trusts its input.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bitmap.h"

namespace platform {

using ByteSpan = std::span<const std::uint8_t>;

std::optional<Bitmap> DecodePng(ByteSpan png);
// The picture's size from the header alone; empty when it is no PNG.
IntRect PngArea(ByteSpan png);
bool WritePng(const Bitmap& bitmap, const std::string& path);

// Raw DEFLATE data. Nothing when it is bad, cut short or would grow beyond `limit` bytes.
std::optional<std::vector<std::uint8_t>> Inflate(ByteSpan deflated, std::size_t limit);

// 0 when it is no Ogg Vorbis stream.
double OggMilliseconds(ByteSpan ogg);

// What cannot be converted becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);
std::u16string FromShiftJis(ByteSpan text);

}  // namespace platform
