/*
 * Pins down the text form of a save record: one character per unit plus nine more, written under a
 * key from 0 to 63. The expected strings are literal because records already stored must stay
 * readable.
 */
#include <gmock/gmock.h>

#include "player/CBaseSave.h"

namespace {

const std::vector<int> SETTINGS{1, 3, 0, 24, 0, 0, 0};
constexpr std::string_view SETTINGS_TEXT = "HkJKLTNOPRUSrUVW";

TEST(SaveText, IsFixedForAllTime) {
    EXPECT_EQ(CBaseSave::DataToString(SETTINGS, 7), SETTINGS_TEXT);
    EXPECT_EQ(CBaseSave::DataToString({}, 60), "89-_ABCDE");
}

TEST(SaveText, DecodesUnderEveryKeyAndIgnoresWhatFollows) {
    for (int key = 0; key < 64; ++key) {
        const auto record = CBaseSave::StringToData(CBaseSave::DataToString(SETTINGS, key) + "\r?");
        ASSERT_TRUE(record) << key;
        EXPECT_EQ(record->key, key);
        EXPECT_EQ(record->units, SETTINGS);
    }
}

TEST(SaveText, RefusesEveryCutAndEveryChangedCharacter) {
    for (std::size_t i = 0; i < SETTINGS_TEXT.size(); ++i) {
        EXPECT_FALSE(CBaseSave::StringToData(SETTINGS_TEXT.substr(0, i))) << i;
        // None of the three occurs in SETTINGS_TEXT, so each replacement is a real change.
        for (const char replacement : {'z', '!', '\0'}) {
            std::string text(SETTINGS_TEXT);
            text[i] = replacement;
            EXPECT_FALSE(CBaseSave::StringToData(text)) << i;
        }
    }
}

}  // namespace
