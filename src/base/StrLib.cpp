/*
 * Writes numbers as fixed-width texts, reads them back, and pads, breaks and measures text for
 * columns. The fixed-width formatters differ only in the digit set and the fill they hand to one
 * helper, which takes each digit from DefLib. The parsers gather digits in an unsigned value, so
 * that too large a number wraps instead of overflowing. Nothing is kept between calls.
 */
#include "base/StrLib.h"

#include <algorithm>
#include <cstdint>

#include "base/UTF8.h"
#include "base/Values.h"

namespace StrLib {
namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// The value of a digit of base 16 or less, or -1.
int DigitValue(char16_t c) {
    if (IsDigit(c)) return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// `fill` stands for each leading zero.
std::u16string Digits(int n, int places, std::u16string_view digits, std::u16string_view fill) {
    std::u16string text;
    bool leading = true;
    for (int place = places; place >= 1; --place) {
        // A negative n has to be raised to 0 first: its digits would be negative too, and substr
        // would throw on such a position.
        const int digit = DefLib::GetKetaSuji(std::max(n, 0), place);
        // The last place never counts as leading, so 0 still shows one digit. With three places,
        // 42 becomes the fill, then 4 and 2.
        leading = leading && digit == 0 && place > 1;
        text += leading ? fill : digits.substr(digit, 1);
    }
    return text;
}

// False if a character is no digit of the base.
bool ParseDigits(std::u16string_view text, int base, std::uint32_t& value) {
    for (const char16_t c : text) {
        const int digit = DigitValue(c);
        if (digit < 0 || digit >= base) return false;
        value = value * base + digit;
    }
    return true;
}

int ParseSigned(std::u16string_view text, int base) {
    const bool negative = text.starts_with(u'-');
    std::uint32_t value = 0;
    if (!ParseDigits(text.substr(negative ? 1 : 0), base, value)) return 0;
    return static_cast<int>(negative ? 0 - value : value);
}

std::u16string Filled(std::u16string_view text, int missing, char16_t fill) {
    return std::u16string(text).append(std::max(missing, 0), fill);
}

}  // namespace

std::u16string Number(int n) {
    const std::string ascii = std::to_string(n);
    return {ascii.begin(), ascii.end()};
}

std::u16string NumberH(int n, int places) {
    return Digits(n, places, UTF8::NUMBERH, u"0");
}

std::u16string NumberZ(int n, int places) {
    return Digits(n, places, UTF8::NUMBERZ, u"０");
}

std::u16string NumberSpaceH(int n, int places) {
    return Digits(n, places, UTF8::NUMBERH, UTF8::SPACEH);
}

std::u16string NumberSpaceZ(int n, int places) {
    return Digits(n, places, UTF8::NUMBERZ, UTF8::SPACE);
}

std::u16string NumberLeftH(int n, int places) {
    return Digits(n, places, UTF8::NUMBERH, {});
}

std::u16string NumberLeftZ(int n, int places) {
    return Digits(n, places, UTF8::NUMBERZ, {});
}

std::u16string CreateTime(int seconds) {
    return Concat(NumberSpaceZ(seconds / 3600, 2), UTF8::COLON, NumberZ(seconds / 60 % 60, 2), UTF8::COLON,
                  NumberZ(seconds % 60, 2));
}

bool IsZenkaku(int code) {
    // Every code from 224 up is wide, which takes in kana and kanji but also a letter such as é
    // (233).
    return (code >= 128 && code <= 160) || code >= 224;
}

int GetLength(std::u16string_view text) {
    return static_cast<int>(std::ssize(text) + std::ranges::count_if(text, IsZenkaku));
}

std::u16string SetLength(std::u16string_view text, int width) {
    return Filled(text, width - GetLength(text), u' ');
}

std::u16string SetLengthZ(std::u16string_view text, int count) {
    return Filled(text, count - static_cast<int>(text.size()), u'　');
}

std::u16string SetWidthFormat(std::u16string_view text, int count) {
    std::u16string lines;
    // A text of exactly `count` characters stays whole, so no line break ends the result: "abcde"
    // by 2 becomes ab, cd and e. A count below 1 could never use up the text, so the text is left
    // unbroken.
    for (; count >= 1 && std::ssize(text) > count; text.remove_prefix(count)) {
        lines += text.substr(0, count);
        lines += u'\n';
    }
    return lines.append(text);
}

bool IsExistString(std::u16string_view text) {
    return text.find_first_not_of(u" \t　") != text.npos;
}

int GetInt(std::u16string_view text) {
    if (!text.starts_with(u'!')) return ParseSigned(text, 10);
    std::uint32_t value = 0;
    // "!0" gives 1 and "!5" gives 0. A lone "!" gives 1, because no digits at all read as 0.
    return ParseDigits(text.substr(1), 10, value) && value == 0 ? 1 : 0;
}

int GetHex(std::u16string_view text) {
    return ParseSigned(text, 16);
}

int StringToNum(std::u16string_view text) {
    if (text.size() > 10) return -1;
    std::uint32_t value = 0;
    std::uint32_t place = 1;
    // Reads from the end and passes over other characters while the value is still 0. In "ab12cd"
    // the d and c are skipped, 2 and 10 add up to 12, and the b ends the scan. A minus right
    // before the number negates it.
    for (; !text.empty(); text.remove_suffix(1)) {
        const char16_t c = text.back();
        if (IsDigit(c)) {
            value += DigitValue(c) * place;
            place *= 10;
        } else if (value != 0) {
            return static_cast<int>(c == u'-' ? 0 - value : value);
        }
    }
    return static_cast<int>(value);
}

bool CheckValue(std::u16string_view text) {
    // An empty text passes too.
    return std::ranges::all_of(text, IsDigit);
}

std::u16string Zenkaku(std::u16string_view text) {
    std::u16string wide(text);
    for (char16_t& c : wide) {
        // The full-width forms keep the order of ASCII, so one offset serves digits and both cases
        // of letters.
        if (IsDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) c += u'０' - u'0';
    }
    return wide;
}

}  // namespace StrLib
