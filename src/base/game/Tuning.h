#pragma once

// The numbers that balance a battle.

namespace GAME {

// Attributes of an attack.
inline constexpr int ATT_NORMAL = 0;
inline constexpr int ATT_FIRE = 1;
inline constexpr int ATT_WATER = 2;
inline constexpr int ATT_ICE = 3;
inline constexpr int ATT_WIND = 4;
inline constexpr int ATT_THUNDER = 5;
inline constexpr int ATT_SUIKA = 6;
inline constexpr int ATT_LIGHT = 7;
inline constexpr int ATT_DARK = 8;
inline constexpr int ATT_POISON = 9;
inline constexpr int ATT_PARA = 10;
inline constexpr int ATT_KEY = 11;
inline constexpr int ATT_DEATH = 12;

// Added to a power, this makes its low 16 bits a fixed amount that ignores strength.
inline constexpr int POW_ABS = 65536;

// Steps of haste.
inline constexpr int POW_SPEED_WIND = 50;
inline constexpr int POW_SPEED_ADD = 40;
inline constexpr int POW_SPEED_SONG = 40;

// Heal powers.
inline constexpr int POW_HEAL_MANA = 25;
inline constexpr int POW_HEAL_MANA_L = 40;
inline constexpr int POW_HEAL_SONG = 10;
inline constexpr int POW_HEAL_ALL = 12;
inline constexpr int POW_HEAL_MAKA = 200;
inline constexpr int POW_HEAL_STONE = POW_ABS + 750;
inline constexpr int POW_HEAL_WIZE = POW_ABS + 400;
inline constexpr int POW_HEAL_REV_1 = POW_ABS + 50;
inline constexpr int POW_HEAL_REV_2 = POW_ABS + 600;
inline constexpr int POW_HEAL_REV_3 = POW_ABS + 1500;
inline constexpr int POW_HEAL_KEA1 = POW_ABS + 12000;
inline constexpr int POW_HEAL_KEA2 = POW_ABS + 1000;

// Damage powers, in percent of a plain hit.
inline constexpr int POW_DEFAULT = 100;
inline constexpr int POW_ATTACK = 100;
inline constexpr int POW_ST_SWORD = 50;
inline constexpr int POW_MT_SWORD = 100;
inline constexpr int POW_POISON = 50;
inline constexpr int POW_LINE = 50;
inline constexpr int POW_ALL = 40;
inline constexpr int POW_ALL_FIRE = 33;
inline constexpr int POW_ICE = 30;
inline constexpr int POW_ABSOLUTE = 50;
inline constexpr int POW_SMETEOR = 60;
inline constexpr int POW_SMETEORL = 80;
inline constexpr int POW_HADO = 80;
inline constexpr int POW_THUNDER = 80;
inline constexpr int POW_MONKEY = 100;
inline constexpr int POW_ABSORB = 50;
inline constexpr int POW_PHOTON = 100;
inline constexpr int POW_PAIN = 125;
inline constexpr int POW_MOON = 40;
inline constexpr int POW_ANIMA = 165;
inline constexpr int POW_AZARE = 80;
inline constexpr int POW_KEY = 80;
inline constexpr int POW_KEY_LMT = 40;
inline constexpr int POW_BUTA = 200;
inline constexpr int POW_SUICIDE = 300;
inline constexpr int POW_LMT_SUICIDE = 400;
inline constexpr int POW_BOARD = 40;
inline constexpr int POW_FUGU_LIMIT = 80;
inline constexpr int POW_LMT_THUNDER = 200;
inline constexpr int POW_LMT_AIRD = 25;
inline constexpr int POW_ISSEN = 60;
inline constexpr int POW_DRUID = 80;
inline constexpr int POW_SALA = 120;
inline constexpr int POW_NARAKU_SW = 50;
inline constexpr int POW_HAKI_SW = 100;
inline constexpr int POW_JYU_SW = 100;
inline constexpr int POW_LIGHT_SW = 100;
inline constexpr int POW_MAMARAGAN = 40;
inline constexpr int POW_ROOT = 10;
inline constexpr int POW_STONE_SPARK = POW_ABS + 50;
inline constexpr int POW_STONE_METEOR = POW_ABS + 750;
inline constexpr int POW_BAHA = 140;
inline constexpr int POW_DOLE = 40;
inline constexpr int POW_DOLE_L = 75;

// Percent applied to a magic stone's effect, once for each of the two stone abilities.
inline constexpr int STONE_MUL_ATTACK = 200;
inline constexpr int STONE_MUL_HEAL = 200;
inline constexpr int STONE_MUL_SUPPORT = 140;
inline constexpr int STONE_MUL_FRAME = 150;
inline constexpr int STONE_MUL_CONDITION = 130;

// Buffs are kept in units of 1 / BASE_SUPPORT of a point, and given in percent of the base value.
inline constexpr int BASE_SUPPORT = 120;
inline constexpr int RATIO_UPSURGE = 30;
inline constexpr int RATIO_IFU = 40;
inline constexpr int RATIO_WINDSTR = 20;
inline constexpr int RATIO_COUNT_UP = 60;
inline constexpr int RATIO_BRAVE = 30;
inline constexpr int RATIO_DY_DEF = 40;
inline constexpr int RATIO_SONG_DEF = 30;

// Damage ratios.
inline constexpr int RATIO_DEFAULT = 100;
inline constexpr int RATIO_REFLEX = 50;

// Chances of a condition, out of RATIO_MAX.
inline constexpr int RATIO_MAX = 100;
inline constexpr int RATIO_PARA = 70;
inline constexpr int RATIO_PARA_ALL = 55;
inline constexpr int RATIO_PARA_LINE = 35;
inline constexpr int RATIO_FREEZE_ALL = 50;
inline constexpr int RATIO_FREEZE_LINE = 60;
inline constexpr int RATIO_POISON = 80;
inline constexpr int RATIO_POISON_ALL = 60;
inline constexpr int RATIO_YARN = 80;
inline constexpr int RATIO_LINE_YARN = 30;
inline constexpr int RATIO_HELL_YARN = 160;
inline constexpr int RATIO_HONET = 70;
inline constexpr int RATIO_C_PARA = 100;
inline constexpr int RATIO_A_PARA = 40;
inline constexpr int RATIO_MORU_PARA = 25;
inline constexpr int RATIO_STONE_POISON = 60;
inline constexpr int RATIO_STONE_PARA = 45;
inline constexpr int RATIO_STUN = 15;
inline constexpr int RATIO_FREEZE_CHO = 50;
inline constexpr int RATIO_KEY = 50;
inline constexpr int RATIO_DEATH_SWORD = 25;
inline constexpr int RATIO_DEATH = 33;
inline constexpr int RATIO_DEATH_ALL = 10;
inline constexpr int RATIO_DEATH_GHOST = 25;
inline constexpr int RATIO_DEATH_BREAK = 100;

// Durations in seconds, despite their names; each is varied by a quarter either way.
inline constexpr int FRAME_PARA = 14;
inline constexpr int FRAME_FREEZE = 4;
inline constexpr int FRAME_FREEZE_FLOOR = 10;
inline constexpr int FRAME_POISON = 32;
inline constexpr int FRAME_YARN = 24;
inline constexpr int FRAME_REJE = 16;
inline constexpr int FRAME_DOUBLE = 11;
inline constexpr int FRAME_SLOW_ALL = 7;

// Durations in battle steps.
inline constexpr int FRAME_DANG = 40;
inline constexpr int FRAME_DANG_LNG = 80;
inline constexpr int FRAME_REFREX = 48;
inline constexpr int FRAME_REFREX_LNG = 28;
inline constexpr int FRAME_SONG_REFREX = 24;
inline constexpr int FRAME_IRON = 28;
inline constexpr int INT_THSHIELD = 40;
inline constexpr int INT_THSHIELD_PLUS = 60;
inline constexpr int COUNTDEAD_FRAME = 479;
inline constexpr int COUNTDEADL_FRAME = 119;
inline constexpr int POISON_INTERVAL = 96;
inline constexpr int REJE_INTERVAL = 96;

inline constexpr int POISON_HIT_LV = 10;  // poison stacks up to this level

// Critical hits, in thousandths.
inline constexpr int CRI_MAX_BASE = 50;
inline constexpr int CRI_MAX_RATIO = 1000;
inline constexpr int CRI_DMG_BASE = 20;

// Masks of the conditions that a cure removes.
inline constexpr int CURE_FLAG_POISON = 16;
inline constexpr int CURE_FLAG_PARA = 32;
inline constexpr int CURE_FLAG_FREEZE = 64;
inline constexpr int CURE_FLAG_YARN = 128;
inline constexpr int CURE_FLAG_KEY = 256;
inline constexpr int CURE_FLAG_DEAD = 512;

}  // namespace GAME
