/*
 * Fills the window once, on opening: each row joins a label and a value read from the player's
 * data, and nothing here refreshes it afterwards. The two times are formatted as times, the four
 * counters padded to the same number of places.
 */
#include "screen/CWin_Score.h"

#include <array>

#include "base/StrLib.h"
#include "base/UTF8.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

namespace {

constexpr int WIN_WIDTH = 600;
constexpr int WIN_HEIGHT = 320;
constexpr int COUNT_PLACES = 6;

}  // namespace

void CWin_Score::OpenWindow() {
    DefaultOpenPixel(Def::GAME_HALFW, Def::GAME_HALFH, WIN_WIDTH, WIN_HEIGHT, MODE_CENTER);
    CreateText(TEXT_COUNT, ALIGN_LEFT);
    SetFontSize(TEXT_TITLE, TITLE_FONT_SIZE);
    SetArrange(std::array{Layout::Text(TEXT_TITLE, UTF8::SCORE_TITLE, 0, 0)});
    CreateList();
}

void CWin_Score::CreateList() {
    SetRow(TEXT_TIME1, UTF8::SCORE_TIME1, StrLib::CreateTime(PlayerLib::GetPrm(GAME::SAVEPRM_CLEAR_TIME1)));
    SetRow(TEXT_TIME2, UTF8::SCORE_TIME2, StrLib::CreateTime(PlayerLib::GetPrm(GAME::SAVEPRM_CLEAR_TIME2)));
    SetRow(TEXT_BATTLE, UTF8::SCORE_BATTLE, StrLib::NumberSpaceZ(PlayerLib::GetBattleCount(), COUNT_PLACES));
    SetRow(TEXT_LOSE, UTF8::SCORE_LOSE, StrLib::NumberSpaceZ(PlayerLib::GetLoseCount(), COUNT_PLACES));
    SetRow(TEXT_ROCK, UTF8::SCORE_ROCK, StrLib::NumberSpaceZ(PlayerLib::GetRockCount(), COUNT_PLACES));
    SetRow(TEXT_LOT, UTF8::SCORE_LOT, StrLib::NumberSpaceZ(PlayerLib::GetLotCount(), COUNT_PLACES));
}

// The line's id also fixes its row: TEXT_TIME1 is 1 and goes to row 2, TEXT_LOT is 6 and goes to
// row 7. Row 1 stays empty under the title, and reordering Line reorders the screen.
void CWin_Score::SetRow(Line line, std::u16string_view label, std::u16string_view value) {
    const std::u16string text = StrLib::Concat(label, value);
    SetArrange(std::array{Layout::Text(line, text, 1, line + 1)});
}

void WinLib::OpenScore() {
    WindowRules::OpenIfClosed(Sys().m_winScore);
}

void WinLib::CloseScore() {
    WindowRules::Close(Sys().m_winScore);
}
