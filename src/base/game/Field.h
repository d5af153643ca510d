#pragma once

// Sizes and speeds of the field, and a few of the windows over it.

#include <cstdint>

namespace GAME {

// Field pixels, of which a map square has MAPCHIP_SIZE.
inline constexpr int MAPCHIP_SIZE = 40;
inline constexpr int MAPCHIP_HALF = 20;
inline constexpr int MAPCHIP_DRAW_WIDTH = 40;
inline constexpr int MAPCHIP_DRAW_HEIGHT = 40;
inline constexpr int MAPCHIP_DRAW_PADDING = 0;
inline constexpr int MAPCHIP_CHIP_WCOUNT = 8;
inline constexpr int MAPCHIP_IMAGE_WIDTH = 320;
inline constexpr int MAPCHIP_PROHI = 55;  // the chip on which no monster attacks
inline constexpr int MAPPOINT_CHIP_SIZE = 96;
inline constexpr int MAPARROW_CHIP_SIZE = 96;
inline constexpr int ARROW_ADD_XPOS = 0;
inline constexpr int ARROW_ADD_YPOS = 20;

inline constexpr int MAPNO_WORLDMAP = 0;
inline constexpr int MAPNO_STAFFROLL = 153;
inline constexpr int FIELD_CHR_START = 202;  // work slot of a map's first placed character

// A step covers two squares: SPEED pixels a frame for COUNT frames.
inline constexpr int FIELDMOVE_UP = 0;
inline constexpr int FIELDMOVE_RIGHT = 1;
inline constexpr int FIELDMOVE_DOWN = 2;
inline constexpr int FIELDMOVE_LEFT = 3;
inline constexpr int FIELD_MOVE_SPEED = 20;
inline constexpr int FIELD_MOVE_COUNT = 4;
inline constexpr int FIELD_DEBUG_SPEED = 80;
inline constexpr int FIELD_DEBUG_COUNT = 1;
inline constexpr int FIELD_SCROLL_SPEED = 20;
inline constexpr int WALKMODE_NONE = 0;
inline constexpr int WALKMODE_CHECK = 1;
inline constexpr int WALKMODE_WALK = 2;
inline constexpr int WALKMODE_EVENT = 3;

// Confirming a world-map point either steps to it or plans a route.
inline constexpr int POSMODE_MOVE = 0;
inline constexpr int POSMODE_NAVI = 1;

// Hazards, in percent of maximum HP.
inline constexpr int LAVA_DAMAGE = 14;
inline constexpr int THUNDER_DAMAGE = 20;
inline constexpr int WIND_DAMAGE = 20;
inline constexpr int TOGE_DAMAGE = 20;

inline constexpr int VOLWIN_TITLE_XPOS = 8;
inline constexpr int VOLWIN_YPOS = 285;
inline constexpr int VOLWIN_MENU_XPOS = 360;
inline constexpr int SCROLLBAR_WIDTH = 16;
inline constexpr int SCROLLBAR_WIDTH_WEB = 44;
inline constexpr int SCROLL_WIN_WEB_WIDTH = 24;
inline constexpr std::uint32_t SCROLLBAR_BG_COLOR = 0xFFEEEEEE;
inline constexpr std::uint32_t SCROLLBAR_BAR_COLOR = 0xFFBBBBBB;
inline constexpr int MESSAGE_SPEED = 4;        // characters typed a frame
inline constexpr int MESSAGE_SKIP_FRAME = 48;  // a press held this long skips messages
inline constexpr int DEF_PADDING = 8;
inline constexpr int WIN_WIDTH_FULL = 784;
inline constexpr int MAINWIN_WIDTH = 400;
inline constexpr int MAINWIN_HEIGHT = 400;
inline constexpr int MAINWIN_XPOS = 12;
inline constexpr int MAINWIN_YPOS = 12;

// Fades, in frames.
inline constexpr int FADE_WHITE_FRAME = 6;
inline constexpr int FADE_EXIT_FRAME = 12;
inline constexpr int FADE_DEFAULT = 12;
inline constexpr int GAMEOVER_FRAME = 150;

// Pages of the help window.
inline constexpr int HELP_MAX_PAGE = 12;
inline constexpr int HELP_MAX_PAGE_WEB = 15;
inline constexpr int HELP_TOP = 0;
inline constexpr int HELP_WORLDMAP = 0;
inline constexpr int HELP_DUNGEON = 1;
inline constexpr int HELP_BATTLE = 2;
inline constexpr int HELP_DAMAGE = 3;
inline constexpr int HELP_STATUS = 4;
inline constexpr int HELP_PARAM = 5;
inline constexpr int HELP_ABILITY = 6;
inline constexpr int HELP_ARRANGE = 7;
inline constexpr int HELP_HAVE = 8;
inline constexpr int HELP_PHONE = 11;
inline constexpr int HELP_KEY_ERR = 14;

}  // namespace GAME
