#pragma once

// The flow of a battle, its two grids and its gauges.

namespace GAME {

inline constexpr int BTLMODE_NORMAL = 0;
inline constexpr int BTLMODE_SIRENT = 1;     // no opening sound
inline constexpr int BTLMODE_PUNCH = 2;      // everyone acts once, for the longest combo
inline constexpr int BTLMODE_TUTORIAL = 3;   // hints at the row to aim for
inline constexpr int BTLMODE_TUTORIAL2 = 4;  // and at the moment to counter

inline constexpr int BTLRES_NONE = 0;
inline constexpr int BTLRES_WIN = 1;
inline constexpr int BTLRES_LOSE = 2;
inline constexpr int BTLRES_RUNAWAY = 3;

// States of the battle controller.
inline constexpr int BTLALGO_NONE = 0;
inline constexpr int BTLALGO_START = 1;
inline constexpr int BTLALGO_BATTLE = 2;
inline constexpr int BTLALGO_RESULT = 3;
inline constexpr int BTLALGO_LOSE = 4;
inline constexpr int BTLALGO_ARRANGE = 5;
inline constexpr int BTLALGO_RUNAWAY = 6;
inline constexpr int BTLALGO_PAUSE = 7;
inline constexpr int BTLALGO_PUNCH = 8;

// The grids, in screen pixels. SUB is the reserve row of the arrangement screen.
inline constexpr int BTLFRM_SQU_WCOUNT = 3;
inline constexpr int BTLFRM_SQU_HCOUNT = 3;
inline constexpr int BTLFRM_SQU_WIDTH = 120;
inline constexpr int BTLFRM_SQU_HEIGHT = 120;
inline constexpr int BTLFRM_PLAYER_XPOS = 424;
inline constexpr int BTLFRM_PLAYER_YPOS = 16;
inline constexpr int BTLFRM_ENEMY_XPOS = 16;
inline constexpr int BTLFRM_ENEMY_YPOS = 16;
inline constexpr int BTLFRM_SUB_XPOS = 16;
inline constexpr int BTLFRM_SUB_YPOS = 16;
inline constexpr int BTLFRM_HIT_PADDING = 2;

// Positions: a cell is its side's base + row * 3 + column.
inline constexpr int BTLPOS_PLAYER = 0;
inline constexpr int BTLPOS_PLAYER_END = 8;
inline constexpr int BTLPOS_ENEMY = 10;
inline constexpr int BTLPOS_ENEMY_END = 18;
inline constexpr int BTLPOS_ARRANGE = 20;
inline constexpr int BTLPOS_ARRANGE_END = 22;
inline constexpr int BTLPOS_CENTER = 30;
inline constexpr int BTLPOS_CENTER_END = 32;
inline constexpr int BTLPOS_TREASURE = 14;
inline constexpr int BTLPOS_DOOR = 14;
inline constexpr int WORKNO_TREASURE = 40;
inline constexpr int WORKNO_DOOR = 40;

// Rows and cursors.
inline constexpr int BTLLINE_PLAYER = 0;
inline constexpr int BTLLINE_ENEMY = 10;
inline constexpr int BTLCUR_NONE = -1;
inline constexpr int BTLCUR_PLAYER = 0;
inline constexpr int BTLCUR_ENEMY = 10;
inline constexpr int BTLCUR_DEFAULT_ATTACK = 11;
inline constexpr int MAX_BTLCUR_PLAYER = 9;

// Action and limit gauges.
inline constexpr int MAX_TURN_COUNT = 12000;  // a full gauge
inline constexpr int INIT_TURN_COUNT = 6000;  // the most a battle starts with
inline constexpr int BASE_TURN_ADD = 200;     // gain per step, before agility
inline constexpr int ACT_TURN_COUNT = 9000;   // where a guarding character's gauge stalls
inline constexpr int ACT_TURN_COUNT_S = 11000;
inline constexpr int BATTLE_ENTER_WAIT = 12;  // steps between a full gauge and acting
inline constexpr int LMTMODE_NORMAL = 0;
inline constexpr int LMTMODE_OFF = 1;
inline constexpr int LMTMODE_ONLY = 2;
inline constexpr int PLAYERHP_WIDTH = 64;
inline constexpr int PLAYERHP_HEIGHT = 8;

// Combos. A counter is named after the side that takes the hits.
inline constexpr int COMBO_PLAYER = 0;
inline constexpr int COMBO_ENEMY = 1;
inline constexpr int COMBO_COUNT = 2;
inline constexpr int COMBO_FRAME = 30;  // longest gap between two hits
inline constexpr int COMBO_RATIO = 100;
inline constexpr int RATIO_COMBO_MAX = 300;
inline constexpr int AALL_NONE = 1000;  // AALL...: an attack on everyone counts as one hit
inline constexpr int AALL_START = 1001;
inline constexpr int AALL_HIT = 1002;
inline constexpr int HITPOS_PLAYER_XPOS = 100;
inline constexpr int HITPOS_ENEMY_XPOS = 500;
inline constexpr int HITPOS_YPOS = 380;
inline constexpr int HITPOS_FIG_SIZE = 28;
inline constexpr int PUNCH_TWEET_HIT = 20;

// Damage digits.
inline constexpr int DMGFIGMODE_NORMAL = 0;
inline constexpr int DMGFIGMODE_CRITICAL = 1;
inline constexpr int DMGFIGMODE_POISON = 2;
inline constexpr int DMGFIG_YPOS = -40;
inline constexpr int RATIOFIG_YPOS = 24;
inline constexpr int DMGFIGURE_FRAME = 34;

// Steps of holding the runaway control until songs stop, the party turns, and it may get away.
inline constexpr int RUNAWAY_SONG = 24;
inline constexpr int RUNAWAY_TURN = 48;
inline constexpr int RUNAWAY_START = 72;

inline constexpr int MAX_DAMAGE = 9999;
inline constexpr int ATTACK_ITEM = 9999;    // stands in for an attack script: using an item
inline constexpr int ATTACK_ESKILL = 9998;  // likewise: a copied enemy skill
inline constexpr int BATTLENO_BASE = 100;   // battle number = group * BATTLENO_BASE + variant
inline constexpr int MAX_BATTLE_ITEM = 2;
inline constexpr int BTLMENU_TURN = 240;

// When an enemy chooses its normal (N) or its limit (L) attack.
inline constexpr int ENALGO_TABLE_SIZE = 20;
inline constexpr int ENALGO_NORMAL = 0;
inline constexpr int ENALGO_LINE = 1;
inline constexpr int ENALGO_LIMIT = 10;
inline constexpr int ENALGO_N_L = 11;
inline constexpr int ENALGO_N_N_L = 12;
inline constexpr int ENALGO_WAIT = 13;
inline constexpr int ENALGO_RND25 = 14;
inline constexpr int ENALGO_RND33 = 15;
inline constexpr int ENALGO_RND50 = 16;
inline constexpr int ENALGO_POISON = 17;
inline constexpr int ENALGO_PARA = 18;
inline constexpr int ENALGO_REVIVE = 19;
inline constexpr int ENALGO_NOPARA = 20;
inline constexpr int ENALGO_TN20 = 21;
inline constexpr int ENALGO_TN25 = 22;
inline constexpr int ENALGO_TN30 = 23;
inline constexpr int ENALGO_DAMA = 24;
inline constexpr int ENALGO_ROCK = 25;
inline constexpr int ENALGO_FIRST = 26;
inline constexpr int ENALGO_N_L_N_N = 27;
inline constexpr int ENALGO_ANCIENT = 28;
inline constexpr int ENALGO_MUSH = 29;

// Unused: DefEnemy has the encounter rates.
inline constexpr int ES_NONE = 0;
inline constexpr int ENCOUNT_START = 30;
inline constexpr int ENCOUNT_BATTLE = -20;
inline constexpr int ENCOUNT_ADD_WORLD = 6;
inline constexpr int ENCOUNT_ADD_DUNGEON = 2;

}  // namespace GAME
