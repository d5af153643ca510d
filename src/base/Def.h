// The engine's constants. Tables, scripts and saves hold many of them as plain numbers, so a value never changes.
#pragma once

#include <cstdint>
#include <string_view>

namespace Def {

// Execution modes. They decide the screen design, the input rules and what the ad band shows.
inline constexpr int EXECMODE_WEB = 0;
inline constexpr int EXECMODE_ANDROID = 1;
inline constexpr int EXECMODE_IPHONE = 2;
// One variable shared by the whole program, so a single assignment reaches every reader. Until it
// is made, IsWeb answers true.
inline int EXECMODE = EXECMODE_WEB;  // set by Game before anything else runs

// Main asks this for each pointer position: on the web it tests the banner and clips exactly at
// the edge, in the other modes it skips the banner and grants a finger some slack.
inline bool IsWeb() {
    return EXECMODE == EXECMODE_WEB;
}

// Build switches
inline constexpr bool DEBUG_MODE = false;
inline constexpr bool ADVERTISE_MODE = true;
inline constexpr bool IMAGE_CASH_MODE = true;
inline constexpr bool BINARY_ZIP = true;
inline constexpr bool BINARY_TEXT = false;
inline constexpr std::u16string_view SYSTEM_VERSION = u"Ver 1.23";
inline constexpr int DEBUG_TEXT_COUNT = 14;
inline constexpr int LOAD_IMAGE_COUNT = 4;  // queue entries a frame while loading
// With 200 the 800x480 wall becomes a canvas of 400x240. ScaleLib::GetXPos halves for every value
// but 100, so only 100 and 200 agree with it.
inline constexpr int DISPLAY_SCALE = 200;   // percent at which the half-resolution canvases are shown

// Screen designs
inline constexpr int DESIGN_NORMAL = 0;
inline constexpr int DESIGN_IPHONE = 1;
inline constexpr int DESIGN_IPAD = 2;
inline constexpr int DESIGN_ANDROID = 3;

// Geometry, in pixels of the logical screen
inline constexpr int SCR_WIDTH = 800;
inline constexpr int SCR_HEIGHT = 480;
// The halves are written out, not computed, and must agree with the full sizes: 400 is half of
// 800, 240 half of 480.
inline constexpr int HALF_WIDTH = 400;
inline constexpr int HALF_HEIGHT = 240;
// Together with GAME_HEIGHT this makes up the screen: 420 + 60 = 480.
inline constexpr int BOTTOM_AD_SIZE = 60;
// Centred on 800 pixels, it leaves 234 on either side and so spans 234 to 566.
inline constexpr int MORVEL_AD_WIDTH = 332;  // the centred part of the band that can be pressed
inline constexpr int GAME_WIDTH = 800;
inline constexpr int GAME_HEIGHT = 420;  // the area above the ad band
inline constexpr int GAME_HALFW = 400;
// Half of GAME_HEIGHT and not of the screen, so the middle of the play area lies 30 pixels above
// HALF_HEIGHT.
inline constexpr int GAME_HALFH = 210;
inline constexpr int WALLBMP_WIDTH = 800;
inline constexpr int WALLBMP_HEIGHT = 480;
inline constexpr int CHRBMP_WIDTH = 80;
inline constexpr int CHRBMP_HEIGHT = 80;
// The bar leaves the same margin on both sides: 16 + 768 + 16 = 800.
inline constexpr int LOADBAR_XPOS = 16;
inline constexpr int LOADBAR_YPOS = 64;
inline constexpr int LOADBAR_WIDTH = 768;
inline constexpr int LOADBAR_HEIGHT = 10;
// Main::MouseClick tests the pointer against this rectangle, which runs from 324 to 408 across and
// from 150 to 234 down.
inline constexpr int TWITTER_XPOS = 324;
inline constexpr int TWITTER_YPOS = 150;
inline constexpr int TWITTER_WIDTH = 84;
inline constexpr int TWITTER_HEIGHT = 84;
// A view of 70 by 40 chips of 5 pixels measures 350 by 200.
inline constexpr int WORLDMAP_CHIPSIZE = 5;
inline constexpr int WORLDMAP_DISP_XNUM = 70;
inline constexpr int WORLDMAP_DISP_YNUM = 40;
inline constexpr int BUTTON_IMAGE_SIZE = 84;
inline constexpr int VOLUME_BUTTON_SIZE = 52;

// Time, in frames
inline constexpr int SYSTEM_FRAME = 24;  // one second
inline constexpr int FADE_FRAME = 20;
// Half a second at 24 frames a second.
inline constexpr int DBLCLICK_FRAME = 12;
inline constexpr int UPDATE_AD_FRAME = 14400;  // ten minutes

// Scenes
inline constexpr int SCENA_TITLE = 1000;
inline constexpr int SCENA_SUBFRAME = 1001;
// The scene with this id does nothing but start the title.
inline constexpr int SCENA_INIT = 1002;
inline constexpr int SCENA_STAFFROLL = 1003;
inline constexpr int SCENA_MAINMENU = 1004;
inline constexpr int SCENA_SAVEDATA = 1005;
inline constexpr int SCENA_ERROR = 1006;

// Slots and search ranges of the interface sprite pool. Both ends belong to a range.
inline constexpr int MAX_CHAR = 50;
inline constexpr int CHRWORK_EFC_START = 0;
inline constexpr int CHRWORK_EFC_END = 43;
inline constexpr int CHRWORK_SYS_START = 44;
inline constexpr int CHRWORK_SYS_END = 49;
// From here each system slot has one fixed owner, and the six names use up 44 to 49.
inline constexpr int CHRWORK_TWITTER = 44;
inline constexpr int CHRWORK_ADVERTISE = 45;
inline constexpr int CHRWORK_FRAME = 46;
inline constexpr int CHRWORK_MODAL_MASK = 47;
inline constexpr int CHRWORK_FADE = 48;
inline constexpr int CHRWORK_WFADE = 49;
inline constexpr int SEARCH_ALL = 0;
// Main creates the battle banners with this range.
inline constexpr int SEARCH_EFC = 1;
// The same span as the effect slots, so that Main::ClearChrWork leaves the system sprites
// standing.
inline constexpr int CHRCLEAR_START = 0;
inline constexpr int CHRCLEAR_END = 43;

// Flag bits of an interface sprite
inline constexpr int CHR_WORKUSE = 1;
inline constexpr int CHR_NOATARI = 2;
inline constexpr int CHR_MOVED = 4;
inline constexpr int CHR_SHADOW = 8;
inline constexpr int CHR_DROP_ITEM = 16;
inline constexpr int CHR_ITEM = 32;
inline constexpr int CHR_EXPL = 64;
inline constexpr int CHR_EXPL_BOSS = 128;
inline constexpr int CHR_MUTEKI = 256;
inline constexpr int CHR_UEKASANE = 512;
inline constexpr int CHR_NODISP = 1024;
inline constexpr int CHR_ENEMYSHOT = 2048;
inline constexpr int CHR_PAUSE = 4096;
inline constexpr int CHR_TOP = 8192;
inline constexpr int CHR_DRAG_KEEP = 16384;
inline constexpr int CHR_SCROLL = 32768;
inline constexpr int CHR_SOUND = 65536;
// Bits 17 to 19, the values 131072 to 524288, have no name in this group.
inline constexpr int CHR_BTN_DISP = 1048576;

// Slots and search ranges of the work pool
inline constexpr int MAX_BCHAR = 420;
inline constexpr int START_P1_BWORK = 0;
inline constexpr int END_P1_BWORK = 19;
inline constexpr int START_P2_BWORK = 20;
inline constexpr int END_P2_BWORK = 39;
inline constexpr int START_EFFECT_BWORK = 40;
inline constexpr int END_EFFECT_BWORK = 199;
inline constexpr int START_FIELD_BWORK = 200;
inline constexpr int END_FIELD_BWORK = 243;
inline constexpr int START_FLDEFC_BWORK = 244;
inline constexpr int END_FLDEFC_BWORK = 279;
inline constexpr int START_NUMBER_BWORK = 280;
inline constexpr int END_NUMBER_BWORK = 419;
// Numbered in the order of the ranges above, from the first side to the numbers.
inline constexpr int BSEARCH_PLAYER = 0;
inline constexpr int BSEARCH_ENEMY = 1;
inline constexpr int BSEARCH_EFFECT = 2;
inline constexpr int BSEARCH_FIELD = 3;
inline constexpr int BSEARCH_FLDEFC = 4;
inline constexpr int BSEARCH_NUMBER = 5;
// The first slot of each side's range, equal to START_P1_BWORK and START_P2_BWORK.
inline constexpr int BCHRNO_PLAYER = 0;
inline constexpr int BCHRNO_ENEMY = 20;
// The first slot of the field range; the goal cursor takes the one after it.
inline constexpr int FIELD_PLAYER_WORK = 200;
inline constexpr int BCHRNO_FLAG = 201;  // the goal cursor on the field

// Defaults of a work
inline constexpr int NO_VECT = -1;
inline constexpr int BCHRDISP_NONE = -99999;
inline constexpr int PAL_NONE = 0;
inline constexpr int PAL_GREEN = 1;
inline constexpr double BCHR_DEFAULT_SCALE = 100;

// Flag bits of a work
inline constexpr int BCHR_WORKUSE = 1;
inline constexpr int BCHR_UEKASANE = 2;
inline constexpr int BCHR_UEUEKASANE = 4;
inline constexpr int BCHR_SITAKASANE = 8;
inline constexpr int BCHR_NO_VISIT = 16;
inline constexpr int BCHR_ACTIONED = 32;
inline constexpr int BCHR_MOVED = 64;
inline constexpr int BCHR_NOANIM = 128;
inline constexpr int BCHR_NODISP = 256;
inline constexpr int BCHR_ADD = 512;
inline constexpr int BCHR_BTLCHR = 1024;
inline constexpr int BCHR_LEFT = 2048;
inline constexpr int BCHR_DRAW_TAP = 4096;
inline constexpr int BCHR_DEAD = 8192;
inline constexpr int BCHR_SHADOW = 16384;
inline constexpr int BCHR_NOATARI = 32768;
inline constexpr int BCHR_REFLEX = 65536;
inline constexpr int BCHR_IMG_LEFT = 131072;
inline constexpr int BCHR_IMG_RIGHT = 262144;
inline constexpr int BCHR_PLAYER = 524288;
inline constexpr int BCHR_BIG = 1048576;
inline constexpr int BCHR_AVOID = 2097152;
inline constexpr int BCHR_DAMAGED = 4194304;
inline constexpr int BCHR_SUB = 8388608;
inline constexpr int BCHR_COUNTER = 16777216;
inline constexpr int BCHR_ATTACK_START = 33554432;
inline constexpr int BCHR_ATTACKED = 67108864;
inline constexpr int BCHR_FLIPH = 134217728;
inline constexpr int BCHR_FLIPV = 268435456;
inline constexpr int BCHR_DYING = 536870912;
// Bit 30, the last below the sign of a 32-bit int. Bits 0 to 29 are taken as well, so this group
// has no room for another positive flag.
inline constexpr int BCHR_BLOCK = 1073741824;

// Flag bits of the system object
inline constexpr int SYS_SOUND_ON = 1;
// Main::SetMouseDown raises it only while neither SYS_MOUSE_DOWNED nor SYS_STOP_CONTROL is set, so
// a press that is still held does not count as a new one.
inline constexpr int SYS_MOUSE_DOWN = 2;    // a new press that nobody has taken
inline constexpr int SYS_MOUSE_DOWNED = 4;  // a taken press, still held
// While this is set, a press raises no SYS_MOUSE_DOWN and a release does not reset the button
// state. The mouse object is still told of both.
inline constexpr int SYS_STOP_CONTROL = 8;
inline constexpr int SYS_DRAW_DISPLAY = 16;
inline constexpr int SYS_SAVE_MODIFIED = 32;  // the slot changed since it was written
inline constexpr int SYS_MOUSE_DBLCLICK = 64;
inline constexpr int SYS_MOUSE_DBLCLICKED = 128;
inline constexpr int SYS_WIN_CLEARMOUSE = 256;  // a window took this frame's click
inline constexpr int SYS_LAST_KEYBOARD = 512;   // the keyboard was used last
inline constexpr int SYS_REDFLASH = 1024;
inline constexpr int SYS_REDFLASH2 = 2048;
inline constexpr int SYS_NEW_GAME = 4096;
inline constexpr int SYS_SKIP_FADEIN = 8192;  // resuming at a quick-save point
inline constexpr int SYS_ENCOUNT = 16384;     // the running event is a random encounter
inline constexpr int SYS_EVT_NOSAVE = 32768;
inline constexpr int SYS_DRAW_CREDIT = 65536;     // the maker's mark is shown
inline constexpr int SYS_DEACTIVATE = 131072;     // the display lost the focus
inline constexpr int SYS_APPDEACTIVATE = 262144;  // the app is in the background
// The value before it, 524288, is left without a name.
inline constexpr int SYS_TUTORIAL_TIMING = 1048576;
inline constexpr int SYS_PLAY = 2097152;  // the game scene is running
inline constexpr int SYS_REQ_TITLE = 4194304;
inline constexpr int SYS_BATTLE_SPEED = 8388608;  // battles run at double speed

// Colours, as ARGB
inline constexpr std::uint32_t COLOR_BLACK = 0xFF000000;
// Also the colour that CDeco gives to a line without a colour code.
inline constexpr std::uint32_t COLOR_WHITE = 0xFFFFFFFF;
inline constexpr std::uint32_t COLOR_LGRAY = 0xFFDDDDDD;
inline constexpr std::uint32_t COLOR_GRAY = 0xFF888888;
inline constexpr std::uint32_t COLOR_YELLOW = 0xFFFFFF00;
inline constexpr std::uint32_t COLOR_RED = 0xFFFF0000;
inline constexpr std::uint32_t COLOR_GREEN = 0xFF00FF00;
// The alpha byte is 0, so as ARGB this is fully transparent; the FF is the blue part.
inline constexpr std::uint32_t COLOR_TRANS = 0x000000FF;
// Has no alpha byte: red 0x20, green 0x30, blue 0x40. Read as ARGB it would be transparent, so it
// cannot stand in for the colours above.
inline constexpr std::uint32_t WINDOW_BG_COLOR = 0x203040;  // RGB
inline constexpr std::uint32_t SCREEN_BG_COLOR = 0x000030;  // RGB

// The largest value of a save field of one, two and four 6-bit units
inline constexpr int SAVESIZE_BYTE = 63;
inline constexpr int SAVESIZE_WORD = 4095;
// Four units give 24 bits; a larger number does not fit into such a field.
inline constexpr int SAVESIZE_DWORD = 16777215;

// Pictures
inline constexpr int IMG_CHAR_COUNT = 375;

// Backgrounds
inline constexpr int IMG_BG_PLAIN = 3;
inline constexpr int IMG_BG_HOUSE = 23;
// The same picture as IMG_BG_HOUSE. The number cannot tell the two apart, and a switch cannot have
// a case for each.
inline constexpr int IMG_BG_CASTLE = 23;
inline constexpr int IMG_BG_FOREST = 27;
inline constexpr int IMG_BG_WATERWAY = 43;
inline constexpr int IMG_BG_TOWN = 47;
inline constexpr int IMG_BG_CAVE = 49;
inline constexpr int IMG_BG_MOON = 52;
inline constexpr int IMG_BG_DUNGEON = 53;
inline constexpr int IMG_BG_SHIP = 121;
inline constexpr int IMG_BG_ICE = 279;
inline constexpr int IMG_BG_NIGHT = 342;
inline constexpr int IMG_BG_FIRE = 356;

// Battle screen
inline constexpr int IMG_BATTLE_FRAME = 4;
inline constexpr int IMG_BTL_PLAYER_CUR = 7;
inline constexpr int IMG_BTL_ATTACK_CUR = 9;
inline constexpr int IMG_BTL_FULL_CUR = 45;
inline constexpr int IMG_BTL_LIMIT_CUR = 196;
inline constexpr int IMG_ARRANGE_FRAME = 133;
inline constexpr int IMG_BATTLE_SHORT_E = 365;
inline constexpr int IMG_DMG_NUMBER = 13;
inline constexpr int IMG_PARA = 84;
inline constexpr int IMG_DANGO = 101;
inline constexpr int IMG_TH_SHIELD = 74;
inline constexpr int IMG_REFREX = 188;

// Field and world map
inline constexpr int IMG_MAP_CHIP = 19;
inline constexpr int IMG_MAP_POINT = 20;
inline constexpr int IMG_MAP_ARROW = 21;
inline constexpr int IMG_MAP_ARROW_FLAG = 26;
inline constexpr int IMG_MAP_ARROW_ROUTE = 37;
// A number of frames, not a picture, although it stands among the picture numbers.
inline constexpr int PAT_MAP_ARROW_COUNT = 8;
inline constexpr int IMG_MAP_POINT_FLAG = 22;
inline constexpr int IMG_MAP_ARRIVAL = 68;
inline constexpr int IMG_FIELD_STAR = 201;

// Shadows
inline constexpr int IMG_SHADOW = 5;
inline constexpr int IMG_BIG_SHADOW = 173;

// Battle effects
inline constexpr int IMG_S_DULE = 197;
inline constexpr int IMG_L_DULE = 327;

// The battle font and its frames
inline constexpr int IMG_BTLFONT = 143;
// From here to IMG_BTLFONT_STUN the values are frames within IMG_BTLFONT, in spite of the prefix
// they share with pictures. IMG_BTLFONT_AGI_UP is 5, and so is the picture IMG_SHADOW.
inline constexpr int IMG_BTLFONT_MISS = 0;
inline constexpr int IMG_BTLFONT_DEF_UP = 1;
inline constexpr int IMG_BTLFONT_DEF_DOWN = 2;
inline constexpr int IMG_BTLFONT_STR_UP = 3;
inline constexpr int IMG_BTLFONT_STR_DOWN = 4;
inline constexpr int IMG_BTLFONT_AGI_UP = 5;
inline constexpr int IMG_BTLFONT_AGI_DOWN = 6;
inline constexpr int IMG_BTLFONT_POISON = 7;
inline constexpr int IMG_BTLFONT_PARA = 8;
inline constexpr int IMG_BTLFONT_KEY = 9;
inline constexpr int IMG_BTLFONT_DEATH = 10;
inline constexpr int IMG_BTLFONT_STUN = 11;

// Screens and icons
inline constexpr int IMG_SOUND_VOLUME = 0;
inline constexpr int IMG_PARTY_ICON = 50;
inline constexpr int IMG_EQUIP_FLAG = 99;
inline constexpr int IMG_ICON_CURSOR = 56;
inline constexpr int IMG_FACE = 63;
inline constexpr int IMG_BIG_NUMBER = 67;
inline constexpr int IMG_STATUS_FONT = 95;
inline constexpr int IMG_GRID = 260;
inline constexpr int IMG_WORLDMAP_AREA = 281;
inline constexpr int IMG_STATUS_ARRANGE = 347;
inline constexpr int IMG_WORLDMAP_POINT = 373;
inline constexpr int IMG_WORLDMAP = 374;
inline constexpr int IMG_SCREEN = 0;
inline constexpr int IMG_POS_CHECK = 6;
inline constexpr int IMG_RATIO_NUMBER = 109;

// Sizes and frames that go with pictures
inline constexpr int IMG_MAP_POINT_SIZE = 96;
inline constexpr int MAP_POINT_FLAG_SIZE = 60;
inline constexpr int IMG_PARTY_ICON_SIZE = 48;
inline constexpr int IMG_FACE_SIZE = 90;
// Frame numbers mean something only together with their picture: 10 is this frame here, but
// PAT_RAT_NUMBER_MUL among the ratio numbers.
inline constexpr int PAT_DMG_NUMBER_STAR = 10;
inline constexpr int PAT_DMG_NUMBER_BATU = 11;
inline constexpr int PAT_DMG_NUMBER_POISON = 12;
inline constexpr int NUMBER_WIDTH = 24;
inline constexpr int PAT_RAT_NUMBER_MUL = 10;
inline constexpr int PAT_RAT_NUMBER_DOT = 11;
inline constexpr int RAT_NUMBER_WIDTH = 18;

// Sounds. Effects and music share one numbering, and a sound may have several names.
inline constexpr int MAX_SE_LIST = 74;
inline constexpr int SE_NG = 0;
inline constexpr int SE_MAGIC = 1;
// A second name for the sound of SE_MAGIC. Replacing the sound behind a shared number changes it
// for every name that has it.
inline constexpr int SE_MOONLIGHT = 1;
inline constexpr int SE_FIRE = 2;
inline constexpr int SE_HEAL = 3;
inline constexpr int SE_CURE = 3;
inline constexpr int SE_INN = 4;
inline constexpr int SE_BATTLE_START = 5;
inline constexpr int SE_VICTORY = 6;
inline constexpr int SE_DEAD = 7;
inline constexpr int SE_CUTTER = 8;
inline constexpr int SE_WAVE = 8;
inline constexpr int SE_ISSEN = 8;
inline constexpr int SE_BREATH = 9;
inline constexpr int SE_LIGHT = 10;
inline constexpr int SE_SWORD = 11;
inline constexpr int SE_ATTACK = 12;
inline constexpr int SE_MGUN = 12;
inline constexpr int SE_DOOR = 13;
inline constexpr int SE_BLOCK = 13;
inline constexpr int SE_GUN = 14;
inline constexpr int SE_POISON = 15;
inline constexpr int SE_PARA = 16;
inline constexpr int SE_WATER = 17;
inline constexpr int SE_WARP = 18;
// This number has four names, down to SE_SWITCH, so code that receives 19 cannot know which was
// meant.
inline constexpr int SE_PEKO = 19;
inline constexpr int SE_COUNT = 19;
inline constexpr int SE_RADIO = 19;
inline constexpr int SE_SWITCH = 19;
inline constexpr int SE_STAB = 20;
inline constexpr int SE_STORM = 21;
inline constexpr int SE_DROP = 22;
inline constexpr int SE_BRAVE = 23;
inline constexpr int SE_REFLEX = 24;
inline constexpr int SE_LOCK = 25;
inline constexpr int SE_DRINK = 26;
inline constexpr int SE_POT = 27;
inline constexpr int SE_GOLD = 28;
inline constexpr int SE_STAIR = 29;
inline constexpr int SE_RUNAWAY = 29;
inline constexpr int SE_MAKEN = 30;
inline constexpr int SE_ICE = 30;
inline constexpr int SE_LEARN = 31;
// Music has no range of its own: it sits at 32, at 44 to 49 and at 62, so a simple comparison of
// numbers cannot pick it out.
inline constexpr int SE_BGM_BOSS = 32;
inline constexpr int SE_BREAK = 33;
inline constexpr int SE_SHOT = 34;
inline constexpr int SE_JIBAKU = 35;
inline constexpr int SE_ABSORB = 36;
inline constexpr int SE_FEENA = 37;
inline constexpr int SE_SELECT = 38;
inline constexpr int SE_GETITEM = 38;
inline constexpr int SE_EQUIP = 38;
inline constexpr int SE_SMOKE = 39;
// Number 40, just before this one, has no name here but still counts towards MAX_SE_LIST.
inline constexpr int SE_THUNDER = 41;
inline constexpr int SE_SUMMON = 42;
inline constexpr int SE_TREBOX = 43;
// The longest run of music begins here and ends with SE_BGM_CASTLE; the effects go on at 50.
inline constexpr int SE_BGM_DUNGEON = 44;
inline constexpr int SE_BGM_TOWN = 45;
inline constexpr int SE_BGM_BATTLE = 46;
inline constexpr int SE_BGM_CAVE = 47;
inline constexpr int SE_BGM_FIELD = 48;
inline constexpr int SE_BGM_CASTLE = 49;
inline constexpr int SE_YARN = 50;
inline constexpr int SE_REVIVE = 51;
inline constexpr int SE_DOKON = 52;
inline constexpr int SE_FLARE = 53;
inline constexpr int SE_ROCK = 54;
inline constexpr int SE_EXPL = 55;
inline constexpr int SE_COUNT_DEAD = 56;
inline constexpr int SE_CURSE = 57;
inline constexpr int SE_IFU = 58;
inline constexpr int SE_DROPKEY = 59;
inline constexpr int SE_SUMMON2 = 60;
inline constexpr int SE_TRIP = 61;
inline constexpr int SE_BGM_STAFF = 62;
inline constexpr int SE_SHELL = 63;
inline constexpr int SE_BOARD = 64;
inline constexpr int SE_LIGHTNING = 65;
inline constexpr int SE_ALTEMA = 66;
inline constexpr int SE_SONG = 67;
inline constexpr int SE_LOT = 68;
inline constexpr int SE_POISON_EXPL = 69;
inline constexpr int SE_SPARK = 70;
inline constexpr int SE_P_BREATH = 71;
inline constexpr int SE_FIELD_DEAD = 72;
inline constexpr int SE_JINGLE = 73;

}  // namespace Def
