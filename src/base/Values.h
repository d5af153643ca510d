// The part of DefLib that needs no game: digits, colours, arrays, argument texts and dates.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Clock;
}

namespace DefLib {

// The number of decimal digits, 1 to 9; a negative number has 1.
int GetKeta(int n);
int GetNumberFig(int n);
// The digit at a place (1 is the units, 9 the highest), negative for a negative number; 0 at any other place.
int GetKetaSuji(int n, int place);
// The value k/n of the way from a to b, held between the two.
double CalcRatio(double a, double b, double k, double n);

// The colour t of the way from one to the other, without alpha.
std::uint32_t GetMiddleColor(std::uint32_t from, std::uint32_t to, double t);
// A quarter as bright, with the same alpha.
std::uint32_t GetDarkColor(std::uint32_t color);

template <class Array, class Value>
void FillArray(Array& array, int count, const Value& value) {
    std::fill_n(std::begin(array), std::min<std::ptrdiff_t>(count, std::ssize(array)), value);
}
void InitArray(std::span<int> array, int count);
// Adds element by element; `sum` grows to the length of `addend`.
void AddArray(std::vector<int>& sum, std::span<const int> addend);
// 0, 1, ..., count - 1.
std::vector<int> NumberArray(int count);
void DelArray(std::vector<int>& array, int value);
// The first index that holds the value, or -1.
int SearchArray(std::span<const int> array, int value);
int SearchArrayString(std::span<const std::u16string_view> array, std::u16string_view text);
// The element (not its index) nearest to the value, the first of equals; 0 if there is none.
int SearchArrayMin(std::span<const int> array, int value);

// Removes the code, and also the occurrences that a removal brings together.
std::u16string DeleteStringCode(std::u16string_view text, std::u16string_view code);
// The comma-separated fields from number n on.
std::u16string StringPrmShift(std::u16string_view text, int n);
// Field n without quotes and line ends.
std::u16string GetArgString(std::u16string_view text, int n);

// Milliseconds since 1970 for a time in the clock's zone; months count from 0.
std::int64_t CreateDate(const platform::Clock& clock, int year, int month, int day, int hour, int minute, int second);

}  // namespace DefLib
