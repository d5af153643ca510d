// The interface parts: for each, the symbol that it shows and how it behaves.
#pragma once

namespace platform {
// Forward declarations are enough here, since Set takes both by reference; callers that use the
// objects include the full headers.
class Node;
}
class CChrWork;

namespace CChrPrm {

// The values serve as row indexes in the table of CChrPrm.cpp and as symbol numbers, so
// renumbering a part also changes the picture that it asks for.
inline constexpr int PRM_BMPAREA = 0;
// PRM_STAFF_FADE borrows this symbol, so a change to the picture shows in both parts.
inline constexpr int PRM_FADE = 1;
inline constexpr int PRM_WFADE = 2;
inline constexpr int PRM_MODAL_MASK = 3;
inline constexpr int PRM_TITLE = 4;
inline constexpr int PRM_LOADTITLE = 5;
inline constexpr int PRM_LINE = 6;
inline constexpr int PRM_VOL_RADIO = 7;
inline constexpr int PRM_BTN_OK = 8;
inline constexpr int PRM_BTN_CLOSE = 9;
inline constexpr int PRM_BTN_START = 10;
inline constexpr int PRM_FONT_SOUND = 11;
inline constexpr int PRM_BTN_CREDIT = 12;
inline constexpr int PRM_FONT_CREDIT = 13;
inline constexpr int PRM_BTN_STAGE = 14;
inline constexpr int PRM_FRAME = 15;
// Lives for 25 moves: 10 to shrink into place, 10 standing and 5 for the last pop, after which it
// deletes itself.
inline constexpr int PRM_HIT_NUMBER = 16;
// Moves up a pixel a frame for seven frames and returns by seven on the eighth, so it ends each
// cycle where it began; PRM_SCROLL_DOWN mirrors this.
inline constexpr int PRM_SCROLL_UP = 17;
inline constexpr int PRM_SCROLL_DOWN = 18;
inline constexpr int PRM_BTN_PLAYER = 19;
inline constexpr int PRM_BTN_ITEM = 20;
inline constexpr int PRM_BTN_SYSTEM = 21;
inline constexpr int PRM_BTN_HELP = 22;
inline constexpr int PRM_H1_RESULT = 23;
inline constexpr int PRM_BTN_LEFT = 24;
inline constexpr int PRM_BTN_RIGHT = 25;
inline constexpr int PRM_BTN_RETRY = 26;
inline constexpr int PRM_BTN_SWORD = 27;
inline constexpr int PRM_ARRANGE_HELP = 28;
inline constexpr int PRM_HELP_BODY = 29;
inline constexpr int PRM_BTN_ARMOR = 30;
inline constexpr int PRM_BATTLE_LOSE = 31;
inline constexpr int PRM_ADVERTISE = 32;
inline constexpr int PRM_BTN_UP = 33;
inline constexpr int PRM_BTN_DOWN = 34;
inline constexpr int PRM_BTN_AMULET = 35;
inline constexpr int PRM_BTN_RING = 36;
inline constexpr int PRM_BTN_NEWGAME = 37;
inline constexpr int PRM_BTN_CONTINUE = 38;
inline constexpr int PRM_BTN_HEALCHR = 39;
inline constexpr int PRM_WORLDMAP = 40;
// Blinks between frames 0 and 1 of its symbol: counts 8 to 15 show frame 1, 16 to 23 frame 0.
inline constexpr int PRM_WORLDPOS = 41;
inline constexpr int PRM_BIGNUM_0 = 42;  // digit n is PRM_BIGNUM_0 + n
// Follows the ten digits, whose numbers 43 to 51 have no names of their own; a new part must not
// take one of them.
inline constexpr int PRM_BTL_START = 52;
inline constexpr int PRM_BTN_MAGA = 53;
inline constexpr int PRM_BTN_STATUS = 54;
inline constexpr int PRM_BTN_PLUS = 55;
inline constexpr int PRM_FLD_SAKE = 56;
inline constexpr int PRM_FLD_YOSE = 57;
inline constexpr int PRM_LOT_DRUM = 58;
inline constexpr int PRM_LOT_LIST = 59;
inline constexpr int PRM_LOT_CURSOR = 60;
inline constexpr int PRM_LOT_BALL = 61;
inline constexpr int PRM_BTL_PAUSE = 62;
inline constexpr int PRM_HELP_STATUS = 63;
inline constexpr int PRM_HELP_ABILITY = 64;
inline constexpr int PRM_HELP_ARRANGE = 65;
inline constexpr int PRM_BTN_MAKER = 66;
inline constexpr int PRM_BTN_LINK = 67;
inline constexpr int PRM_BTN_FONT_LINK = 68;
inline constexpr int PRM_CONTROL_BODY = 69;
inline constexpr int PRM_BTN_CONTROL = 70;
inline constexpr int PRM_RAD_SETTING = 71;
inline constexpr int PRM_BTN_ABILITY = 72;
inline constexpr int PRM_RAD_1 = 73;
inline constexpr int PRM_RAD_2 = 74;
inline constexpr int PRM_RAD_3 = 75;
inline constexpr int PRM_HELP_LEARN = 76;
inline constexpr int PRM_BTN_CROWN = 77;
// Climbs two pixels a frame, except during a pause, until y is -2850; the next step gives it
// CHR_TOP and it stays there.
inline constexpr int PRM_STAFFROLL = 78;
inline constexpr int PRM_BTN_SUP = 79;
inline constexpr int PRM_BTN_SRIGHT = 80;
inline constexpr int PRM_BTN_SDOWN = 81;
inline constexpr int PRM_BTN_SLEFT = 82;
inline constexpr int PRM_WORLDAREA = 83;
// Steps through six frames, one a move, so its symbol needs frames 0 to 5.
inline constexpr int PRM_STAR = 84;
inline constexpr int PRM_STAFF_FADE = 85;
inline constexpr int PRM_BTN_LIMIT = 86;
inline constexpr int PRM_TWITTER = 87;
inline constexpr int PRM_FRAME_UD = 88;
inline constexpr int PRM_BTM_ZOOM = 89;
inline constexpr int PRM_ADVERTISE_S = 90;
inline constexpr int PRM_BTN_APPLE = 91;
// One more than the highest part. It sizes the table, so a part added at the end must raise it.
inline constexpr int PRM_COUNT = 92;

// Sets the work up afresh as the part, on top of the container's children and at its origin.
void Set(CChrWork& work, platform::Node& container, int part);

}  // namespace CChrPrm
