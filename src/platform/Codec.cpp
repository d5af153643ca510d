/*
 * Turns encoded bytes into the program's own forms and back. Pictures change between PNG's plain
 * colours and the Bitmap's premultiplied ones, and the three text functions share one iconv loop.
 * Marks and sizes are checked before the data behind them is used, and a failed decode gives an
 * empty result or 0.
 */
#include "platform/Codec.h"

#include <iconv.h>
#include <png.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>

#include "platform/Pixel.h"

namespace platform {

// A pixel 0xAARRGGBB then lies in memory as B, G, R, A, the order that PNG_FORMAT_BGRA names, and
// a char16_t matches UTF-16LE.
static_assert(std::endian::native == std::endian::little, "pixels and UTF-16 are handed over as bytes");

namespace {

// Keeps width times height within an int: 32767 * 32767 is 1073676289.
constexpr std::uint32_t LARGEST_PICTURE_SIDE = 32767;

bool HoldsAt(ByteSpan bytes, std::size_t at, std::string_view mark) {
    return at + mark.size() <= bytes.size() && std::ranges::equal(bytes.subspan(at, mark.size()), mark);
}

// The caller makes sure that four bytes lie at `at`. The bytes 44 AC 00 00 give 0x0000AC44, which
// is 44100.
std::uint32_t LittleEndian(ByteSpan bytes, std::size_t at) {
    return pixel::Pack(bytes[at + 3], bytes[at + 2], bytes[at + 1], bytes[at]);
}

std::uint32_t BigEndian(ByteSpan bytes, std::size_t at) {
    return pixel::Pack(bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]);
}

// `unit` is the size of the input's code unit: what is skipped when one cannot be converted.
template <typename Text>
Text Convert(const char* from, const char* to, std::span<const std::byte> input, std::size_t unit,
             const Text& replacement) {
    Text text;
    iconv_t converter = iconv_open(to, from);
    if (reinterpret_cast<std::intptr_t>(converter) == -1) return text;
    char* in = const_cast<char*>(reinterpret_cast<const char*>(input.data()));
    std::size_t inLeft = input.size();
    // iconv moves `in` and `inLeft` past what it has used, so a full buffer (E2BIG) merely leads
    // to another round. Any other stop is a bad or cut-off sequence, where skipping one unit keeps
    // the loop moving: the UTF-8 bytes E3 41 become U+FFFD and then A.
    while (inLeft > 0) {
        std::array<typename Text::value_type, 256> buffer = {};
        char* out = reinterpret_cast<char*>(buffer.data());
        std::size_t outLeft = sizeof buffer;
        const bool stopped = iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
        // errno is read here, before the append below can change it.
        const bool bad = stopped && errno != E2BIG;
        text.append(buffer.data(), (sizeof buffer - outLeft) / sizeof buffer[0]);
        if (bad) {
            text += replacement;
            in += unit;
            inLeft -= unit;
        }
    }
    iconv_close(converter);
    return text;
}

}  // namespace

IntRect PngArea(ByteSpan png) {
    constexpr std::size_t TYPE = 12, WIDTH = 16, HEIGHT = 20, END = 24;
    if (png.size() < END || !HoldsAt(png, 1, "PNG") || !HoldsAt(png, TYPE, "IHDR")) return {};
    const std::uint32_t width = BigEndian(png, WIDTH);
    const std::uint32_t height = BigEndian(png, HEIGHT);
    // Compared while unsigned, so a side of 0xFFFFFFFF is refused rather than turned negative by
    // the cast.
    if (std::max(width, height) > LARGEST_PICTURE_SIDE) return {};
    return {0, 0, static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Bitmap> DecodePng(ByteSpan png) {
    const IntRect area = PngArea(png);
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    // The area is tested first, so an oversized picture costs no allocation. libpng frees its own
    // state when a read fails or finishes.
    if (area.IsEmpty() || png_image_begin_read_from_memory(&image, png.data(), png.size()) == 0) return std::nullopt;
    image.format = PNG_FORMAT_BGRA;
    Bitmap bitmap(area.w, area.h);
    if (png_image_finish_read(&image, nullptr, bitmap.Data(), 0, nullptr) == 0) return std::nullopt;
    std::for_each_n(bitmap.Data(), area.w * area.h, [](std::uint32_t& color) { color = pixel::Premultiply(color); });
    return bitmap;
}

bool WritePng(const Bitmap& bitmap, const std::string& path) {
    std::vector<std::uint32_t> plain(static_cast<std::size_t>(bitmap.Width()) * bitmap.Height());
    // The colours are converted into a copy, since PNG wants them plain and the bitmap must stay
    // premultiplied.
    std::transform(bitmap.Data(), bitmap.Data() + plain.size(), plain.begin(), pixel::Unpremultiply);
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.Width();
    image.height = bitmap.Height();
    image.format = PNG_FORMAT_BGRA;
    return png_image_write_to_file(&image, path.c_str(), 0, plain.data(), 0, nullptr) != 0;
}

std::optional<std::vector<std::uint8_t>> Inflate(ByteSpan deflated, std::size_t limit) {
    z_stream stream = {};
    // Negative window bits tell zlib to expect neither header nor checksum.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
    stream.next_in = deflated.data();
    stream.avail_in = static_cast<uInt>(deflated.size());
    std::vector<std::uint8_t> bytes;
    int status = Z_OK;
    // The output can pass the limit by no more than one buffer before the loop ends: with a limit
    // of 20000, it stops at 32768 bytes. Input that is cut short ends it with Z_BUF_ERROR, which
    // is not Z_STREAM_END.
    while (status == Z_OK && bytes.size() <= limit) {
        std::array<std::uint8_t, 16384> buffer = {};
        stream.next_out = buffer.data();
        stream.avail_out = buffer.size();
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.insert(bytes.end(), buffer.data(), stream.next_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || bytes.size() > limit) return std::nullopt;
    return bytes;
}

// The first page gives the sample rate, the last how many samples lie before its end.
double OggMilliseconds(ByteSpan ogg) {
    constexpr std::size_t CODEC_NAME = 29, RATE = 40, PAGE_HEADER = 27, PAGE_TYPE = 5, SAMPLES = 6, SERIAL = 14;
    constexpr std::uint8_t LAST_PAGE = 4;
    if (ogg.size() < RATE + 4 || !HoldsAt(ogg, 0, "OggS") || !HoldsAt(ogg, CODEC_NAME, "vorbis")) return 0;
    const std::uint32_t rate = LittleEndian(ogg, RATE);
    // Going backwards finds the last page first. Starting a whole header before the end keeps the
    // reads below in range, and the size test above keeps the subtraction from wrapping. The
    // serial number must be that of the first page, so pages of another stream do not count.
    for (std::size_t page = ogg.size() - PAGE_HEADER; page > 0 && rate > 0; page--) {
        if (HoldsAt(ogg, page, "OggS") && (ogg[page + PAGE_TYPE] & LAST_PAGE) != 0 &&
            LittleEndian(ogg, page + SERIAL) == LittleEndian(ogg, SERIAL)) {
            // 132300 samples at a rate of 44100 make 3000 ms.
            return LittleEndian(ogg, page + SAMPLES) * 1000.0 / rate;
        }
    }
    return 0;
}

std::string ToUtf8(std::u16string_view text) {
    // A lone surrogate is skipped as two bytes, so the units after it stay aligned.
    return Convert<std::string>("UTF-16LE", "UTF-8", std::as_bytes(std::span(text)), sizeof(char16_t), "\uFFFD");
}

std::u16string FromUtf8(std::string_view text) {
    return Convert<std::u16string>("UTF-8", "UTF-16LE", std::as_bytes(std::span(text)), 1, u"\uFFFD");
}

std::u16string FromShiftJis(ByteSpan text) {
    return Convert<std::u16string>("CP932", "UTF-16LE", std::as_bytes(text), 1, u"\uFFFD");
}

}  // namespace platform
