#pragma once

// The shape of a save slot and of the settings. Files on players' disks depend on these numbers: see
// docs/save-format.md before changing any.

#include <string_view>

namespace GAME {

inline constexpr int SAVE_VERSION = 26;
inline constexpr int SAVE_ERR_VERSION = 25;  // this version and older load as no data
inline constexpr int SAVEDATA_COUNT = 3;
inline constexpr int SAVEOBJHDR_MONS = 1234;  // marks the start of a member record
inline constexpr int SAVEOBJHDR_FLAG = 2345;  // marks the start of the flag block
inline constexpr std::u16string_view COOKIE_NAME = u"_morvel_brisolde_";
inline constexpr std::u16string_view CONFIG_NAME = u"_config_morvel_brisolde_";
inline constexpr int MAX_SAVE_MONS = 12;
inline constexpr int MONSNO_PLAYER = 0;  // the heroine's member record
inline constexpr int SAVE_TWEET_LENGTH = 50;
inline constexpr int MAX_PLAY_TIME = 359999;  // 99:59:59 in seconds

// The save parameters: cells of 24 bits each.
inline constexpr int SAVEPRM_CONTROL = 0;  // unused
inline constexpr int SAVEPRM_MAP = 1;
inline constexpr int SAVEPRM_POS = 2;     // world-map point
inline constexpr int SAVEPRM_RETMAP = 3;  // RET...: where a fallen party wakes up
inline constexpr int SAVEPRM_RETPOS = 4;
inline constexpr int SAVEPRM_RETXSQU = 5;
inline constexpr int SAVEPRM_RETYSQU = 6;
inline constexpr int SAVEPRM_CRYSMAP = 7;  // CRYS...: the last crystal touched; map 0 means none
inline constexpr int SAVEPRM_CRYSXSQU = 8;
inline constexpr int SAVEPRM_CRYSYSQU = 9;
inline constexpr int SAVEPRM_ROUTE = 10;  // unused
inline constexpr int SAVEPRM_GOLD = 11;
inline constexpr int SAVEPRM_FXPOS = 12;  // F...: the heroine's square and facing
inline constexpr int SAVEPRM_FYPOS = 13;
inline constexpr int SAVEPRM_FVECT = 14;
inline constexpr int SAVEPRM_QLABEL = 15;  // Q...: the point in a script at which play resumes
inline constexpr int SAVEPRM_QUICKID = 16;
inline constexpr int SAVEPRM_QUICKOFFS = 17;
inline constexpr int SAVEPRM_BATTLENO = 18;  // the encounter that quitting does not escape; 0 means none
inline constexpr int SAVEPRM_BATTLEBG = 19;
inline constexpr int SAVEPRM_SHINOBI = 20;  // steps left of the stealth or lure charm
inline constexpr int SAVEPRM_MIMIC = 21;    // stat row of the monster whose skill is copied
inline constexpr int SAVEPRM_CRYSVECT = 22;
inline constexpr int SAVEPRM_COIN = 23;      // coins given to the coin king
inline constexpr int SAVEPRM_RUN_VECT = 24;  // unused
inline constexpr int SAVEPRM_EVMODE = 25;
inline constexpr int SAVEPRM_COMBO = 26;  // best combo
inline constexpr int SAVEPRM_BGM = 27;
inline constexpr int SAVEPRM_DWARF = 28;  // play time at which the dwarf set out
inline constexpr int SAVEPRM_LOT = 29;
inline constexpr int SAVEPRM_LOSE_COUNT = 30;
inline constexpr int SAVEPRM_BATTLE_COUNT = 31;
inline constexpr int SAVEPRM_ROCK_COUNT = 32;  // times flattened by a rolling rock
inline constexpr int SAVEPRM_CLEAR_TIME1 = 33;
inline constexpr int SAVEPRM_CLEAR_TIME2 = 34;
inline constexpr int SAVEPRM_MATERIAL = 35;  // seed of this map's materials; 0 until drawn
inline constexpr int SAVEPRM_TWEET = 36;
inline constexpr int SAVEPRM_HISTORY = 37;  // last three copied skills, two decimal digits each
inline constexpr int SAVEPRM_RESERVED = 38;
inline constexpr int SAVEPRM_COUNT = 39;

// Steps that the stealth and the lure charm last.
inline constexpr int SHINOBI_COUNT = 100;
inline constexpr int TEKIYOSE_COUNT = 66;

// Whether a return position is also remembered as the last crystal.
inline constexpr int RETPOS_NORMAL = 0;
inline constexpr int RETPOS_CRYSTAL = 1;

// Option bits of the settings record.
inline constexpr int CFG_WINDOW_ALPHA = 1;
inline constexpr int CFG_CLEAR_GAME = 2;
inline constexpr int CFG_DEFAULT_FONT = 4;
inline constexpr int CFG_SHORTCUT = 8;
inline constexpr int CFG_MAC_KEY = 16;

// Bits of Main::m_GameFlag; never saved.
inline constexpr int GFLAG_SETPOS = 1;  // the running script has placed the heroine
inline constexpr int GFLAG_ROUTE = 2;   // a world-map route is being walked

}  // namespace GAME
