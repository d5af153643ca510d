#pragma once

// Items, equipment, abilities, and the limits of a character.

namespace GAME {

// Items that the code refers to. NOSELECT and OFF are results of a list: nothing yet, and "take off".
inline constexpr int ITEMNO_OFF = -2;
inline constexpr int ITEMNO_NOSELECT = -1;
inline constexpr int ITEMNO_NONE = 0;
inline constexpr int ITEMNO_WORLDMAP = 2;
inline constexpr int ITEMNO_UNLOCK = 119;
inline constexpr int ITEMNO_POWSTONE_START = 130;
inline constexpr int ITEMNO_EYE_START = 158;
inline constexpr int ITEMNO_KEY1 = 162;
inline constexpr int ITEMNO_KEY2 = 163;
inline constexpr int ITEMNO_GOLDFISH = 170;
inline constexpr int ITEMNO_CROWN = 173;
inline constexpr int ITEMNO_BRAVE = 177;
inline constexpr int ITEMNO_TICKET = 178;
inline constexpr int ITEMNO_COIN = 179;
inline constexpr int ITEMNO_F_DROP = 180;
inline constexpr int ITEMNO_W_DROP = 181;
inline constexpr int ITEMNO_A_DROP = 182;
inline constexpr int ITEMNO_E_DROP = 183;
inline constexpr int ITEMNO_WATER = 184;
inline constexpr int ITEMNO_DESPAIR = 187;
inline constexpr int ITEMNO_SIDEN = 193;
inline constexpr int ITEMNO_TAIL = 195;
inline constexpr int ITEMNO_GTAIL = 196;
inline constexpr int ITEMNO_UKON = 197;
inline constexpr int ITEMNO_BOOK = 203;
inline constexpr int ITEMNO_MAGA_START = 208;
inline constexpr int ITEMNO_MAGA_END = 235;

inline constexpr int MAX_ITEM = 240;
inline constexpr int MAX_ITEM_IND = 99;  // the largest stack
inline constexpr int ITEM_IND_KETA = 2;  // KETA: a number of digits
inline constexpr int MAX_MATRIAL_COUNT = 4;

// How a piece of equipment compares with the one worn.
inline constexpr int ITEM_CMP_EQUAL = 0;
inline constexpr int ITEM_CMP_UP = 1;
inline constexpr int ITEM_CMP_DOWN = 2;
inline constexpr int ITEM_CMP_QUESTION = 3;
inline constexpr int ITEM_CMP_SAME = 4;

// Item kinds: none, consumable, tool, weapon, armour, ring, accessory, important, jewel.
inline constexpr int IK_ALL = -1;
inline constexpr int IK_NON = 0;
inline constexpr int IK_CON = 1;
inline constexpr int IK_USE = 2;
inline constexpr int IK_WPN = 3;
inline constexpr int IK_ARM = 4;
inline constexpr int IK_RNG = 5;
inline constexpr int IK_ACC = 6;
inline constexpr int IK_IMP = 7;
inline constexpr int IK_MAG = 8;

// The same as masks.
inline constexpr int IKF_NON = 1;
inline constexpr int IKF_CON = 2;
inline constexpr int IKF_USE = 4;
inline constexpr int IKF_WPN = 8;
inline constexpr int IKF_ARM = 16;
inline constexpr int IKF_RNG = 32;
inline constexpr int IKF_ACC = 64;
inline constexpr int IKF_IMP = 128;
inline constexpr int IKF_MAG = 256;
inline constexpr int IKF_ALL = 65535;

// Equipment slots.
inline constexpr int EQ_NONE = -1;
inline constexpr int EQ_WEAPON = 0;
inline constexpr int EQ_ARMOR = 1;
inline constexpr int EQ_RING = 2;
inline constexpr int EQ_ACCESSORY = 3;
inline constexpr int EQ_COUNT = 4;
inline constexpr int EQ_MAGA = 4;

// What using an item from the menu does.
inline constexpr int ITEMUSE_NONE = 0;
inline constexpr int ITEMUSE_WARP = 1;
inline constexpr int ITEMUSE_HEAL = 2;
inline constexpr int ITEMUSE_WORLDMAP = 3;
inline constexpr int ITEMUSE_FORGET = 4;
inline constexpr int ITEMUSE_SHINOBI = 5;
inline constexpr int ITEMUSE_ENCOUNT = 6;
inline constexpr int ITEMUSE_GETAP = 7;
inline constexpr int CRYSTAL_JUMP = 9999;  // the warp list's entry for the last crystal

// Layouts and sizes of the list window.
inline constexpr int ILW_SHOP = 0;
inline constexpr int ILW_EQUIP = 1;
inline constexpr int ILW_ABILITY = 2;
inline constexpr int ILW_MAGA = 3;
inline constexpr int ILW_SELL = 4;
inline constexpr int ILW_COMP = 5;
inline constexpr int ILW_ITEM = 6;
inline constexpr int ITEMWIN_YPOS = 12;
inline constexpr int ITEMWIN_HCOUNT = 4;
inline constexpr int ITEMWIN_HCOUNT_WEB = 8;
inline constexpr int ITEMWIN_WCOUNT = 9;
inline constexpr int SHOPWIN_WCOUNT = 10;
inline constexpr int BUYWIN_WCOUNT = 11;
inline constexpr int ABIWIN_WCOUNT = 11;

// Abilities and jewels.
inline constexpr int ABI_NONE = 0;
inline constexpr int ABI_ACQ_COUNT = 60;  // abilities that one member can learn
inline constexpr int ABI_MIMIC = 80;
inline constexpr int MAX_MAGA_COUNT = 28;
inline constexpr int MAGA_ABI_COUNT = 3;
inline constexpr int MAX_LEARN_MAGA = 30;

// Character parameters, their caps and their digits on screen.
inline constexpr int PRM_HP = 0;
inline constexpr int PRM_STR = 1;
inline constexpr int PRM_DEF = 2;
inline constexpr int PRM_AGI = 3;
inline constexpr int PRM_COUNT = 4;
inline constexpr int PRM_MAX_LV = 99;
inline constexpr int PRM_KETA_LV = 2;
inline constexpr int PRM_MAX_HP = 9999;
inline constexpr int PRM_KETA_HP = 4;
inline constexpr int PRM_MAX_STR = 999;
inline constexpr int PRM_KETA_STR = 3;
inline constexpr int PRM_MAX_EXP = 9999999;
inline constexpr int PRM_KETA_EXP = 7;
inline constexpr int PRM_MAX_AP = 9999;
inline constexpr int PRM_KETA_AP = 4;
inline constexpr int MAX_GOLD = 9999999;
inline constexpr int MAX_GOLD_KETA = 7;
inline constexpr int PRMODE_TOTAL = 0;
inline constexpr int PRMODE_BASE = 1;
inline constexpr int PRMODE_EQUIP = 2;

// Shops and doors.
inline constexpr int SHOPMODE_TOOL = 0;
inline constexpr int SHOPMODE_WEAPON = 1;
inline constexpr int SHOPMODE_MIYAGE = 2;
inline constexpr int SHOPMESS_HELLO = 0;
inline constexpr int SHOPMESS_BUY_LIST = 1;
inline constexpr int KEY_ADVENTURE = 0;
inline constexpr int KEY_WORLD = 1;
inline constexpr int KEY_FOUR = 2;

}  // namespace GAME
