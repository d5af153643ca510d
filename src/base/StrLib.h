// Numbers as fixed-width texts, and text widths for laying out columns.
// H is half-width and Z full-width. A width counts a full-width character as 2.
#pragma once

#include <string>
#include <string_view>

namespace StrLib {

// Joins strings, views, literals and single characters.
template <class... Pieces>
std::u16string Concat(const Pieces&... pieces) {
    std::u16string text;
    ((text += pieces), ...);
    return text;
}

// The whole number in ASCII, with its sign.
std::u16string Number(int n);

// The last `places` digits (1 to 9) of n; a negative number shows as 0. Leading zeros are
std::u16string NumberH(int n, int places);  // written,
std::u16string NumberZ(int n, int places);
std::u16string NumberSpaceH(int n, int places);  // blank,
std::u16string NumberSpaceZ(int n, int places);
std::u16string NumberLeftH(int n, int places);  // or left out.
std::u16string NumberLeftZ(int n, int places);

// "　１：０２：０５".
std::u16string CreateTime(int seconds);

bool IsZenkaku(int code);
int GetLength(std::u16string_view text);
// Fills with blanks up to a width.
std::u16string SetLength(std::u16string_view text, int width);
// Fills with ideographic spaces up to a number of characters.
std::u16string SetLengthZ(std::u16string_view text, int count);
// Breaks the text into lines of `count` characters.
std::u16string SetWidthFormat(std::u16string_view text, int count);
// Whether there is anything but white space.
bool IsExistString(std::u16string_view text);

// The parsers wrap at 32 bits. GetInt and GetHex give 0 for a malformed text.
// Decimal, after an optional "-", or "!" for logical not.
int GetInt(std::u16string_view text);
int GetHex(std::u16string_view text);
// The last number in a text; -1 if the text has more than 10 characters.
int StringToNum(std::u16string_view text);
// Whether there is nothing but ASCII digits.
bool CheckValue(std::u16string_view text);
// Turns ASCII digits and letters full-width.
std::u16string Zenkaku(std::u16string_view text);

}  // namespace StrLib
