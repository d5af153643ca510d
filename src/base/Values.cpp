/*
 * Small helpers for decimal digits, blending, colours, integer arrays and comma-separated texts.
 * They hold no state: each works on its arguments alone, and the date helper asks the clock it is
 * given. Searches for an exact value share one template that gives the first match or -1, and a
 * field is read by first shifting the text past the fields before it.
 */
#include "base/Values.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

#include "platform/Clock.h"

namespace DefLib {
namespace {

constexpr int MAX_DIGITS = 9;
constexpr int OUT_OF_REACH = 99999999;  // nothing this far away counts as near

template <class T>
int IndexOf(std::span<const T> array, const T& value) {
    const auto found = std::ranges::find(array, value);
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

}  // namespace

int GetKeta(int n) {
    int digits = 1;
    // Stops at 9 digits, the highest place GetKetaSuji reads. A negative n counts as one digit.
    for (; n >= 10 && digits < MAX_DIGITS; n /= 10) ++digits;
    return digits;
}

int GetNumberFig(int n) {
    return GetKeta(n);
}

int GetKetaSuji(int n, int place) {
    if (place < 1 || place > MAX_DIGITS) return 0;
    // Drops the lower places, then keeps the last digit: place 2 of 472 goes through 47 to 7.
    for (; place > 1; --place) n /= 10;
    return n % 10;
}

double CalcRatio(double a, double b, double k, double n) {
    const double t = k / n;
    // The clamp keeps a k outside 0 to n from overshooting either end. From 10 to 20 with k 1 of n
    // 4, the result is 12.5.
    return std::clamp(a * (1 - t) + b * t, std::min(a, b), std::max(a, b));
}

std::uint32_t GetMiddleColor(std::uint32_t from, std::uint32_t to, double t) {
    std::uint32_t color = 0;
    for (const int shift : {16, 8, 0}) {
        const double first = (from >> shift) & 0xFF;
        const double last = (to >> shift) & 0xFF;
        // Floor rounds a falling channel away from its start: 10 to 5 at t 0.5 gives 7, not 8. The
        // top byte of the result stays 0.
        color |= static_cast<std::uint32_t>(std::clamp(first + std::floor((last - first) * t), 0.0, 255.0)) << shift;
    }
    return color;
}

std::uint32_t GetDarkColor(std::uint32_t color) {
    // Quarters each channel. The mask clears the bits shifted in from the channel above, so
    // 0xFF804020 becomes 0xFF201008 with its top byte kept.
    return (color & 0xFF000000) | ((color >> 2) & 0x3F3F3F);
}

void InitArray(std::span<int> array, int count) {
    FillArray(array, count, 0);
}

void AddArray(std::vector<int>& sum, std::span<const int> addend) {
    sum.resize(std::max(sum.size(), addend.size()));
    for (std::size_t i = 0; i < addend.size(); ++i) sum[i] += addend[i];
}

std::vector<int> NumberArray(int count) {
    std::vector<int> numbers(std::max(count, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

void DelArray(std::vector<int>& array, int value) {
    std::erase(array, value);
}

int SearchArray(std::span<const int> array, int value) {
    return IndexOf(array, value);
}

int SearchArrayString(std::span<const std::u16string_view> array, std::u16string_view text) {
    return IndexOf(array, text);
}

int SearchArrayMin(std::span<const int> array, int value) {
    int nearest = 0;
    std::int64_t least = OUT_OF_REACH;
    for (const int element : array) {
        // Widened to 64 bits, as the difference of two ints may not fit in one. On a tie the
        // earlier element stays, and an empty array gives 0.
        const std::int64_t distance = std::abs(std::int64_t{element} - value);
        if (distance < least) {
            least = distance;
            nearest = element;
        }
    }
    return nearest;
}

std::u16string DeleteStringCode(std::u16string_view text, std::u16string_view code) {
    std::u16string rest(text);
    if (code.empty()) return rest;
    // Searches from the start after each removal, so a code formed by the joined ends goes too:
    // "aabb" without "ab" ends up empty. An empty code would match forever, hence the early
    // return.
    for (auto at = rest.find(code); at != rest.npos; at = rest.find(code)) rest.erase(at, code.size());
    return rest;
}

std::u16string StringPrmShift(std::u16string_view text, int n) {
    for (; n > 0; --n) {
        const auto comma = text.find(u',');
        // Too few fields give an empty text.
        if (comma == text.npos) return {};
        text.remove_prefix(comma + 1);
    }
    return std::u16string(text);
}

std::u16string GetArgString(std::u16string_view text, int n) {
    const std::u16string rest = StringPrmShift(text, n);
    // Fields count from 0, and a comma inside quotes still separates.
    std::u16string field = rest.substr(0, rest.find(u','));
    std::erase_if(field, [](char16_t c) { return c == u'"' || c == u'\r' || c == u'\n'; });
    return field;
}

std::int64_t CreateDate(const platform::Clock& clock, int year, int month, int day, int hour, int minute, int second) {
    return clock.FromLocal({year, month, day, hour, minute, second});
}

}  // namespace DefLib
