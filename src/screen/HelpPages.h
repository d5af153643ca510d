// What the help window and the system menu's help slip say.
#pragma once

#include <array>
#include <string_view>

#include "base/GAME.h"

namespace Help {

// A page's lines stand left of its illustration, so each has at most 24 full-width characters. The heading is part
// of the page's picture. Lines that a page does not need are empty.
inline constexpr int PAGE_LINES = 8;
using Page = std::array<std::u16string_view, PAGE_LINES>;
extern const std::array<Page, GAME::HELP_MAX_PAGE_WEB> PAGES;

// Three lines of at most 14 characters: row 0 while no entry of the system menu is lit, row n + 1 for entry n.
extern const std::array<std::array<std::u16string_view, 3>, 5> SYSTEM_HELP;

}  // namespace Help
