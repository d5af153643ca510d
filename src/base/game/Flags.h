#pragma once

// The flag space above the story flags of EventFlag (0 to 1999), and how event labels are numbered.

namespace GAME {

inline constexpr int MAX_SAVE_FLAG = 2400;  // flags from here on are not saved
inline constexpr int MAX_USE_FLAG = 2500;

// Cleared whenever the heroine changes maps.
inline constexpr int FLAG_MAP_START = 2000;
inline constexpr int FLAG_MAP_END = 2027;
inline constexpr int FLAG_ROCK = 2028;
inline constexpr int FLAG_ROCK2 = 2029;
inline constexpr int FLAG_MATERIAL_START = 2030;
inline constexpr int FLAG_MATERIAL_END = 2049;
inline constexpr int FLAG_VISIT_START = 2050;
inline constexpr int FLAG_VISIT_END = 2098;

inline constexpr int FLAG_ERROR = 2099;          // the last script step that could fail did
inline constexpr int FLAG_MONSTER_START = 2100;  // encyclopedia: monsters
inline constexpr int FLAG_MONSTER_END = 2198;
inline constexpr int FLAG_DEADEVT = 2199;      // the script goes on after a lost battle
inline constexpr int FLAG_ZITEM_START = 2200;  // encyclopedia: their drops
inline constexpr int FLAG_ZITEM_END = 2298;
inline constexpr int FLAG_RUNAWAY = 2299;      // the party fled the last battle
inline constexpr int FLAG_LEARN_START = 2300;  // enemy skills learned
inline constexpr int FLAG_LEARN_END = 2399;

// Not saved.
inline constexpr int FLAG_TRUE = 2400;
inline constexpr int FLAG_FALSE = 2401;
inline constexpr int FLAG_DEBUG = 2402;
inline constexpr int FLAG_NO_RUNAWAY = 2403;
inline constexpr int FLAG_BOSS_BGM = 2404;
inline constexpr int FLAG_CONTROL = 2405;    // the event leaves the player's tap and route alone
inline constexpr int FLAG_STAFF_END = 2406;  // the credits end at the title
inline constexpr int FLAG_NO_EVENT = 2407;   // write the slot when this battle ends
inline constexpr int FLAG_NO_BGM = 2408;     // do not bring the music back after this battle
inline constexpr int FLAG_EVT_NOSAVE = 2409;
inline constexpr int FLAG_WEBMODE = 2410;

// Added to a flag number: a test is inverted, a set becomes a reset.
inline constexpr int EVFLAG_NOT = 524288;

// The stat row of the monster that owns the first flag of a per-monster range.
inline constexpr int BTLPRM_ZUKAN_START = 30;
inline constexpr int BTLPRM_LEARN_START = 30;

// A label is map * LABEL_MAPNO + n, or point * LABEL_POSNO on the world map; common ones start at LABEL_FIELD.
inline constexpr int EVENT_NONE = -1;
inline constexpr int LABEL_POSNO = 100;
inline constexpr int LABEL_MAPNO = 100000;
inline constexpr int LABEL_FIELD = 15900000;
inline constexpr int LABEL_MATERIAL = 15999980;
inline constexpr int LABEL_CRYSTAL = 15999998;
inline constexpr int LABEL_BREAK_POT = 15999999;
inline constexpr int LABEL_END = 16000000;

// What started the running event.
inline constexpr int EVMODE_OPENING = 0;
inline constexpr int EVMODE_POINT = 1;
inline constexpr int EVMODE_CHARA = 2;
inline constexpr int EVMODE_GROUND = 3;
inline constexpr int EVMODE_ENCOUNT = 4;

}  // namespace GAME
