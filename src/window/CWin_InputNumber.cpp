/*
 * Shows ten digit buttons and turns a press or a number key into one pending digit. Frame stores
 * the digit and GetDecide takes it away, so the owner polls; a second digit replaces one not yet
 * taken.
 */
#include "window/CWin_InputNumber.h"

#include <utility>

#include "app/DefLib.h"
#include "display/CChrPrm.h"
#include "input/KeyCodes.h"

namespace {

constexpr int WIN_XPOS = Def::GAME_HALFW;
constexpr int WIN_YPOS = Def::GAME_HALFH + 80;
constexpr int WIN_WIDTH = 600;
constexpr int WIN_HEIGHT = 270;

// Button n is digit n, in two rows of five.
constexpr int DIGITS = 10;
constexpr int COLUMNS = 5;
constexpr int KEY_MARGIN = 10;
constexpr int KEY_PITCH = 110;

}  // namespace

void CWin_InputNumber::Open() {
    m_nDecide = NO_DIGIT;
    DefaultOpenPixel(WIN_XPOS, WIN_YPOS, WIN_WIDTH, WIN_HEIGHT, MODE_CENTER, F_ENDCLICK);
    InitButton(DIGITS);
    for (int digit = 0; digit < DIGITS; ++digit) {
        // Digit 7 falls in column 2 of row 1, at x = 10 + 110 * 2 = 230 and y = 10 + 110 = 120.
        CreateButton(digit, CChrPrm::PRM_BIGNUM_0 + digit, KEY_MARGIN + KEY_PITCH * (digit % COLUMNS),
                     KEY_MARGIN + KEY_PITCH * (digit / COLUMNS));
    }
}

int CWin_InputNumber::GetDecide() {
    return std::exchange(m_nDecide, NO_DIGIT);
}

void CWin_InputNumber::Frame() {
    if (!IsDrawBody()) return;
    const int digit = ReadDigit();
    if (digit == NO_DIGIT) return;
    m_nDecide = digit;
    DefLib::PlaySound(Def::SE_SELECT);
}

int CWin_InputNumber::ReadDigit() const {
    // Button ids equal their digits, and a button goes before any key.
    if (GetPushButton() != PUSHBUTTON_NONE) return GetPushButton();
    for (int digit = 0; digit < DIGITS; ++digit) {
        if (TakeKey(KeyCodes::KEYCODE_0 + digit) || TakeKey(KeyCodes::KEYCODE_NUM_0 + digit)) return digit;
    }
    return NO_DIGIT;
}
