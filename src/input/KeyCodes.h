// The key codes that the game listens to. The punctuation keys are named after a Japanese keyboard.
// CBaseSystem inherits them, so they are usually written CBaseSystem::KEYCODE_ESC.
#pragma once

// Gives names to the numeric codes of the keys, as constants alone, so a class can inherit them
// without gaining any state.
struct KeyCodes {
    // Letters and the digits of the main row have the ASCII codes of the capital letter and the
    // digit.
    static constexpr int KEYCODE_A = 65;
    static constexpr int KEYCODE_D = 68;
    static constexpr int KEYCODE_L = 76;
    static constexpr int KEYCODE_M = 77;
    static constexpr int KEYCODE_O = 79;
    static constexpr int KEYCODE_P = 80;
    static constexpr int KEYCODE_Q = 81;
    static constexpr int KEYCODE_R = 82;
    static constexpr int KEYCODE_S = 83;
    static constexpr int KEYCODE_W = 87;
    static constexpr int KEYCODE_X = 88;
    static constexpr int KEYCODE_Z = 90;
    static constexpr int KEYCODE_0 = 48;
    static constexpr int KEYCODE_1 = 49;
    static constexpr int KEYCODE_2 = 50;
    static constexpr int KEYCODE_3 = 51;
    static constexpr int KEYCODE_4 = 52;
    static constexpr int KEYCODE_5 = 53;
    static constexpr int KEYCODE_6 = 54;
    static constexpr int KEYCODE_7 = 55;
    static constexpr int KEYCODE_8 = 56;
    static constexpr int KEYCODE_9 = 57;
    // The number pad has codes of its own, 96 plus the digit: a 5 arrives as 101 from here but as
    // 53 from the main row. Code that takes digits has to test both.
    static constexpr int KEYCODE_NUM_0 = 96;
    static constexpr int KEYCODE_NUM_1 = 97;
    static constexpr int KEYCODE_NUM_2 = 98;
    static constexpr int KEYCODE_NUM_3 = 99;
    static constexpr int KEYCODE_NUM_4 = 100;
    static constexpr int KEYCODE_NUM_5 = 101;
    static constexpr int KEYCODE_NUM_6 = 102;
    static constexpr int KEYCODE_NUM_7 = 103;
    static constexpr int KEYCODE_NUM_8 = 104;
    static constexpr int KEYCODE_NUM_9 = 105;
    static constexpr int KEYCODE_TAB = 9;
    static constexpr int KEYCODE_ENTER = 13;
    static constexpr int KEYCODE_CTRL = 17;
    static constexpr int KEYCODE_ESC = 27;
    static constexpr int KEYCODE_SPACE = 32;
    // The arrows run left, up, right, down, while the step table in Steps.h starts with up and
    // ends with left, so an arrow can't be turned into a step by subtraction alone.
    static constexpr int KEYCODE_LEFT = 37;
    static constexpr int KEYCODE_UP = 38;
    static constexpr int KEYCODE_RIGHT = 39;
    static constexpr int KEYCODE_DOWN = 40;
    static constexpr int KEYCODE_COMMA = 44;
    static constexpr int KEYCODE_DELETE = 46;
    static constexpr int KEYCODE_COLON = 186;
    static constexpr int KEYCODE_SCOLON = 187;
    static constexpr int KEYCODE_DOT = 190;
    static constexpr int KEYCODE_DIV = 191;
    static constexpr int KEYCODE_AT = 192;
    static constexpr int KEYCODE_YEN = 226;
    static constexpr int KEYCODE_COLON_MAC = 222;
    // The same number as KEYCODE_COLON, so 186 can't be told apart without knowing which of the
    // two sets applies.
    static constexpr int KEYCODE_SCOLON_MAC = 186;
    static constexpr int KEYCODE_AT_MAC = 219;
    static constexpr int KEYCODE_YEN_MAC = 189;
};
