/*
 * Pins down the text and number helpers with literal inputs and results: full-width and half-width
 * formatting, parsing, colour arithmetic, decoration codes, list widths and the map table. Each
 * test builds its own values and leaves nothing for the next. The odd-looking expectations matter
 * as much as the plain ones, since they fix what happens to overlong numbers, malformed text and
 * indexes past the end.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "base/CDeco.h"
#include "base/CSelObject.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "base/Values.h"
#include "data/EventDef.h"
#include "platform/Codec.h"
#include "platform/Font.h"

namespace {

using platform::ToUtf8;
using namespace StrLib;

TEST(StrLib, FormatsNumbersInFixedPlaces) {
    // Numbers too long for their field lose their high digits: 345 in two places gives 45, and
    // 1005 in three blanks gives only the 5, because the zeros left in front turn into spaces.
    // 3725 seconds is 1 x 3600 + 2 x 60 + 5, and 359999 is the last value with two-digit hours.
    // The critical ratio counts tenths of a percent, so 7 reads 0.7.
    const std::pair<std::u16string, std::u16string_view> cases[] = {
        {NumberH(7, 2), u"07"},
        {NumberZ(345, 2), u"４５"},
        {NumberSpaceZ(0, 3), u"　　０"},
        {NumberSpaceH(1005, 3), u"  5"},
        {NumberSpaceH(102, 4), u" 102"},
        {NumberLeftH(0, 3), u"0"},
        {NumberLeftZ(40, 5), u"４０"},
        {NumberLeftH(INT_MIN, 9), u"0"},
        {CreateTime(3725), u"　１：０２：０５"},
        {CreateTime(359999), u"９９：５９：５９"},
        {UTF8::GetCriRatio(7), u"  0.7％"},
        {UTF8::GetCriRatio(125), u" 12.5％"},
        {UTF8::GetItemCount(5), u"（所持数５）"},
        {UTF8::GetItemCount(12, 1), u"（所持数１２、装備数１）"},
    };
    // Both sides are converted so that a failure prints readable text instead of UTF-16 code
    // units.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(ToUtf8(actual), ToUtf8(expected));
}

TEST(StrLib, MeasuresAndFills) {
    // Widths are half-width columns: a takes 1 and あ takes 2, so the three single codes have to
    // add 5.
    EXPECT_EQ(GetLength(u"aあ\x80\xA1\xE0"), 8);
    EXPECT_EQ(SetLength(u"あa", 5), u"あa  ");
    // Six columns do not fit in five, yet the text comes back whole: the function pads and does
    // not cut.
    EXPECT_EQ(SetLength(u"あいう", 5), u"あいう");
    // This one counts characters, not columns. The text is already three columns wide but only two
    // characters long, so one full-width space is added.
    EXPECT_EQ(SetLengthZ(u"あa", 3), u"あa　");
    EXPECT_EQ(SetWidthFormat(u"abcd", 2), u"ab\ncd");
    EXPECT_EQ(SetWidthFormat(u"abcd", 0), u"abcd");
    EXPECT_EQ(Zenkaku(u"aZ9-"), u"ａＺ９-");
    EXPECT_FALSE(IsExistString(u" \t　"));
}

TEST(StrLib, Parses) {
    struct Case {
        int (*parse)(std::u16string_view);
        std::u16string_view text;
        int value;
    };
    // GetInt and GetHex give 0 for the whole text at a stray character, while StringToNum skips
    // letters (5a0 is 50), forgets the digits before a minus (5-3 is -3) and answers -1 to eleven
    // digits. Values beyond 32 bits wrap: 4294967297 is 2^32 + 1 and becomes 1.
    const Case cases[] = {
        {GetInt, u"-12", -12},
        {GetInt, u"!0", 1},
        {GetInt, u"!7", 0},
        {GetInt, u"!", 1},
        {GetInt, u"!x", 0},
        {GetInt, u"1a", 0},
        {GetInt, u"1-2", 0},
        {GetInt, u"", 0},
        {GetInt, u"4294967297", 1},
        {GetHex, u"fF", 255},
        {GetHex, u"-10", -16},
        {GetHex, u"1g", 0},
        {GetHex, u"ffffffff", -1},
        {StringToNum, u"12ab", 12},
        {StringToNum, u"5-3", -3},
        {StringToNum, u"5a0", 50},
        {StringToNum, u"12345678901", -1},
    };
    for (const Case& each : cases) EXPECT_EQ(each.parse(each.text), each.value) << ToUtf8(each.text);
}

TEST(Values, DigitsColoursAndSearches) {
    EXPECT_EQ(DefLib::GetKeta(-5), 1);
    EXPECT_EQ(DefLib::GetKeta(100), 3);
    // INT_MAX has ten digits, but the count stops at nine.
    EXPECT_EQ(DefLib::GetKeta(INT_MAX), 9);
    EXPECT_EQ(DefLib::GetKetaSuji(1234, 4), 1);
    EXPECT_EQ(DefLib::GetKetaSuji(-123, 1), -3);
    EXPECT_EQ(DefLib::CalcRatio(10, 0, 3, 2), 0);
    // Alpha stays at 80 while the other channels are quartered with the remainder cut: FF to 3F,
    // 03 to 00, 07 to 01.
    EXPECT_EQ(DefLib::GetDarkColor(0x80FF0307), 0x803F0001U);
    EXPECT_EQ(DefLib::GetMiddleColor(0xFF808080, 0xFF0081, 2), 0xFF0082U);
    EXPECT_EQ(DefLib::SearchArrayMin(std::array{10, 20}, 15), 10);
    EXPECT_EQ(DefLib::DeleteStringCode(u"aabb", u"ab"), u"");
    // Arguments count from 0, and quotes and carriage returns are dropped from the result. An
    // index past the last argument gives an empty string.
    EXPECT_EQ(DefLib::GetArgString(u"a,\"b\"\r,c", 1), u"b");
    EXPECT_EQ(DefLib::GetArgString(u"a,b,c", 3), u"");
}

TEST(CDeco, TakesEachCodeOnceInTableOrder) {
    // The second @rd stays in the text because its code has already been taken, and @RD stays
    // because case matters. The colour is red although @wt stands later in the text, so position
    // in the text does not decide.
    const CDeco deco(u"@rda@BD@wt@rd@RD");
    EXPECT_EQ(deco.GetText(), u"a@rd@RD");
    EXPECT_EQ(deco.GetColor(), 0xFFFF0000);
    EXPECT_TRUE(deco.IsBold());
}

TEST(CSelObject, IsAsWideAsItsWidestRowRoundedUp) {
    CSelObject list;
    EXPECT_EQ(list.GetLength(), 0);
    list.Add(u"あい", 7);
    list.Add(u"abcde", 7);
    // The rows are 4 and 5 half-width columns wide; 5 halves round up to 3 full-width ones.
    EXPECT_EQ(list.GetLength(), 3);
    EXPECT_EQ(list.GetLabel(1), 7);
    EXPECT_EQ(list.GetLabel(2), -1);
}

TEST(MapParam, EveryPlaceNameFitsItsSlipInTheFont) {
    for (const UTF8::MapParam& map : UTF8::MAP_PARAM) {
        EXPECT_LE(map.place.size(), 20U);
        for (const char16_t c : map.place) EXPECT_TRUE(platform::HasGlyph(c)) << ToUtf8(map.place);
    }
    EXPECT_EQ(UTF8::GetPlace(113), u"迷いの森　地下倉庫");
    EXPECT_EQ(UTF8::GetBG(113), EventDef::BG_WATERWAY);
    EXPECT_EQ(UTF8::GetEventFile(76), 121);
    // 158 lies past the last map and falls back to the name of map 0.
    EXPECT_EQ(UTF8::GetPlace(158), UTF8::GetPlace(0));
}

}  // namespace
