/*
 * Turns the mouse and keyboard state of one battle step into a target row and attack orders.
 * BattleControl stores the position under the pointer in m_nBtlSelCur, which BattleAction reads to
 * aim or to order a member. Keys are handled after the mouse, so a key's aim replaces a click's in
 * the same step. Both paths give orders through Order.
 */
#include "battle/BattleInput.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "battle/BattleLib.h"

namespace {

using Keys = CBaseSystem;

// Pixels on each axis, measured from the previous step: a drift of 4 a step still counts as still,
// 5 does not.
constexpr double HOLD_TOLERANCE = 5;

// Blocks of keys that lie like the party's grid.
using KeyBlock = std::array<int, GAME::MAX_BTLCUR_PLAYER>;
// clang-format off
constexpr KeyBlock KEYPAD = {
    Keys::KEYCODE_NUM_7, Keys::KEYCODE_NUM_8, Keys::KEYCODE_NUM_9,
    Keys::KEYCODE_NUM_4, Keys::KEYCODE_NUM_5, Keys::KEYCODE_NUM_6,
    Keys::KEYCODE_NUM_1, Keys::KEYCODE_NUM_2, Keys::KEYCODE_NUM_3,
};
constexpr KeyBlock LETTERS = {
    Keys::KEYCODE_O,   Keys::KEYCODE_P,      Keys::KEYCODE_AT,
    Keys::KEYCODE_L,   Keys::KEYCODE_SCOLON, Keys::KEYCODE_COLON,
    Keys::KEYCODE_DOT, Keys::KEYCODE_DIV,    Keys::KEYCODE_YEN,
};
constexpr KeyBlock LETTERS_MAC = {
    Keys::KEYCODE_O,   Keys::KEYCODE_P,          Keys::KEYCODE_AT_MAC,
    Keys::KEYCODE_L,   Keys::KEYCODE_SCOLON_MAC, Keys::KEYCODE_COLON_MAC,
    Keys::KEYCODE_DOT, Keys::KEYCODE_DIV,        Keys::KEYCODE_YEN_MAC,
};
// clang-format on

void Order(int cell) {
    // An empty cell or a refused order starts no cursor animation.
    CBChrWork* member = BattleLib::SearchPosChr(cell);
    if (member != nullptr && member->SetAttack()) BattleLib::StartPlayerCurAnim(cell);
}

void BattleAction() {
    const int cursor = Sys().m_nBtlSelCur;
    if (cursor >= GAME::BTLCUR_ENEMY) {
        Sys().m_nBtlAttackCur = cursor;
    } else if (cursor != GAME::BTLCUR_NONE) {
        Order(cursor);
    }
}

// Later calls win: with Up and Down both held, the target ends as 10 + 2 = 12.
void AimByKey(int row, std::initializer_list<int> keys) {
    if (std::ranges::any_of(keys, DefLib::IsKeyDowned)) Sys().m_nBtlAttackCur = GAME::BTLCUR_ENEMY + row;
}

// The index in the block is the cell number: keypad 6 is entry 5, row 1, column 2.
void OrderByKey(const KeyBlock& keys) {
    for (int cell = 0; cell < GAME::MAX_BTLCUR_PLAYER; ++cell) {
        if (DefLib::IsKeyDowned(keys[cell])) Order(cell);
    }
}

// Keys act for as long as they are held.
void BattleActionKey() {
    if (DefLib::IsKeyDowned(Keys::KEYCODE_SPACE)) return;  // running away

    // Aiming comes before the orders, so SetAttack runs with this step's row already stored.
    AimByKey(0, {Keys::KEYCODE_UP, Keys::KEYCODE_Q});
    AimByKey(1, {Keys::KEYCODE_RIGHT, Keys::KEYCODE_LEFT, Keys::KEYCODE_A});
    AimByKey(2, {Keys::KEYCODE_DOWN, Keys::KEYCODE_Z});

    OrderByKey(KEYPAD);
    OrderByKey(GameLib::IsMacKeyboard() ? LETTERS_MAC : LETTERS);

    if (!DefLib::IsKeyDowned(Keys::KEYCODE_ENTER)) return;
    for (int cell = 0; cell < GAME::MAX_BTLCUR_PLAYER; ++cell) {
        const CBChrWork* member = BattleLib::SearchPosChr(cell);
        if (member != nullptr && member->IsCanEnter()) Order(cell);
    }
}

}  // namespace

void BattleInput::BattleControl() {
    Main& sys = Sys();
    sys.m_nBtlSelCur = BattleLib::GetBattlePosNo(sys.m_nMouseX, sys.m_nMouseY);
    if (DefLib::IsMouseDown()) {
        const bool still = std::abs(sys.m_nMouseX - sys.m_nBtlMouseCheckX) < HOLD_TOLERANCE &&
                           std::abs(sys.m_nMouseY - sys.m_nBtlMouseCheckY) < HOLD_TOLERANCE;
        // Any larger movement restarts the count, so a dragged press goes on acting as a click.
        sys.m_nBtlMouseCount = still ? sys.m_nBtlMouseCount + 1 : 0;
        sys.m_nBtlMouseCheckX = sys.m_nMouseX;
        sys.m_nBtlMouseCheckY = sys.m_nMouseY;
        // Held still for longer, the press means running away.
        if (sys.m_nBtlMouseCount < GAME::RUNAWAY_SONG) BattleAction();
    }
    BattleActionKey();
}
