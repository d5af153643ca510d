// The attack scripts: what a character does at each step of an attack. A script is a short choreography, one step a
// frame, and the whole pace of a battle rests on its timing: the attacker is busy until the script ends.
#pragma once

// Script numbers. The members of an upgrade family (ICE_3 to ICE_6 and the like) must stay next to each other.
namespace Attack {
inline constexpr int NONE = 0;
inline constexpr int CLUB_SWING = 1;
inline constexpr int FIRE_CIRCLE = 2;
inline constexpr int SPIDER_BITE = 3;
inline constexpr int BODY_SLAM = 4;
inline constexpr int SWORD_SLASH = 5;
inline constexpr int BLESSING = 6;
inline constexpr int SCORCH = 7;
inline constexpr int GUNSHOT = 8;
inline constexpr int POISON_BITE = 9;
inline constexpr int POISON_BREATH_QUICK = 10;
inline constexpr int TIDAL_WAVE = 11;
inline constexpr int LORD_HEAL = 12;
inline constexpr int MONKEY_SWIPE = 13;
inline constexpr int DANGO = 14;
inline constexpr int DANGO_QUICK = 15;
inline constexpr int TORNADO_SICKLE = 16;
inline constexpr int FIRE_STORM = 17;
inline constexpr int TAILWIND = 18;
inline constexpr int DRAIN = 19;
inline constexpr int SHOCK_WAVE = 20;
inline constexpr int TACKLE = 21;
inline constexpr int THUNDERSTORM = 22;
inline constexpr int THUNDER_SHELL = 23;
inline constexpr int JUDGEMENT_BOLT = 24;
inline constexpr int GOLEM_PUNCH = 25;
inline constexpr int MONKEY_RAIN = 26;
inline constexpr int DANGO_WALL = 27;
inline constexpr int FIREBALL = 28;
inline constexpr int STATUE_BREATH = 29;
inline constexpr int TRIPLE_SWIPE = 30;
inline constexpr int LEARN_SKILL = 31;
inline constexpr int VACUUM_SICKLE = 32;
inline constexpr int POISON_BREATH = 33;
inline constexpr int PHOTON = 34;
inline constexpr int FIRE_STORM_MONSTER = 35;
inline constexpr int DARK_BREATH = 36;
inline constexpr int SMALL_STORM = 37;
inline constexpr int WHIRLPOOL = 38;
inline constexpr int GREAT_HEAL = 39;
inline constexpr int BUBBLES_5 = 40;
inline constexpr int BUBBLES_11 = 41;
inline constexpr int PARALYSING_STING = 42;
inline constexpr int BULB_SLAM = 43;
inline constexpr int RIFT_SLASHES = 44;
inline constexpr int PIG_BOMBS = 45;
inline constexpr int SHIELD_BASH = 46;
inline constexpr int THUNDER_COUNTER = 47;
inline constexpr int REFLECT = 48;
inline constexpr int DOUBLE_SLASH = 49;
inline constexpr int PARALYSING_CUTTER = 50;
inline constexpr int VACUUM_SICKLE_QUICK = 51;
inline constexpr int MELON_METEOR_3 = 52;
inline constexpr int MELON_METEOR_4 = 53;
inline constexpr int MELON_METEOR_5 = 54;
inline constexpr int MELON_METEOR_6 = 55;
inline constexpr int MELON_METEOR_7 = 56;
inline constexpr int ICE_3 = 57;
inline constexpr int ICE_4 = 58;
inline constexpr int ICE_5 = 59;
inline constexpr int ICE_6 = 60;
inline constexpr int FALLING_KEYS_1 = 61;
inline constexpr int FALLING_KEYS_2 = 62;
inline constexpr int FALLING_KEYS_4 = 63;
inline constexpr int FALLING_KEYS_6 = 64;
inline constexpr int TIME_CAGE = 65;
inline constexpr int ABYSS_SWORD = 66;
inline constexpr int DREAD_SWORD = 67;
inline constexpr int CURSE_SWORD = 68;
inline constexpr int PHOTON_SWORD = 69;
inline constexpr int DRAGON_FORM = 70;
inline constexpr int SELF_DESTRUCT = 71;
inline constexpr int MAGIC_BOARDS_5 = 72;
inline constexpr int MAGIC_BOARDS_10 = 73;
inline constexpr int BALL_BOMBS_2 = 74;
inline constexpr int BALL_BOMBS_5 = 75;
inline constexpr int FIRE_BREATH = 76;
inline constexpr int FLARE = 77;
inline constexpr int POT_THROW = 78;
inline constexpr int CLUB_FLURRY = 79;
inline constexpr int TRIPLE_CHARGE = 80;
inline constexpr int DIVINE_JUDGEMENT = 81;
inline constexpr int CURSE_CIRCLE = 82;
inline constexpr int ICE_PILLARS = 83;
inline constexpr int BONE_SLASH = 84;
inline constexpr int WATER_BARRAGE = 85;
inline constexpr int GIANT_DOLL = 86;
inline constexpr int PARALYSIS_CIRCLE = 87;
inline constexpr int CALL_GUARDS = 88;
inline constexpr int ANIMA = 89;
inline constexpr int PIG_BOMBS_QUICK = 90;
inline constexpr int POISON_SPELL = 91;
inline constexpr int POISON_BREAK = 92;
inline constexpr int LIGHTNING_8 = 93;
inline constexpr int KEY_VOLLEY = 94;
inline constexpr int WIND_FANG = 95;
inline constexpr int BRAVE_STONE = 96;
inline constexpr int SPARK_STONE = 97;
inline constexpr int POISON_STONE = 98;
inline constexpr int CURE_STONE = 99;
inline constexpr int HEAL_STONE = 100;
inline constexpr int PARALYSIS_STONE = 101;
inline constexpr int IRON_STONE = 102;
inline constexpr int REVIVE_STONE = 103;
inline constexpr int DOOM_STONE = 104;
inline constexpr int SAGE_STONE = 105;
inline constexpr int POISON_RAIN = 106;
inline constexpr int ABSOLUTE_ZERO = 107;
inline constexpr int MIRACLE = 108;
inline constexpr int DOUBLE_POWER = 109;
inline constexpr int DEATH_SPELL = 110;
inline constexpr int GHOST_STORM = 111;
inline constexpr int DEATH_CIRCLE = 112;
inline constexpr int LIGHTNING_3 = 113;
inline constexpr int ICE_BREATH = 114;
inline constexpr int FIVE_CURSES = 115;
inline constexpr int NUMBING_BITE = 116;
inline constexpr int MIRROR_REVIVE = 117;
inline constexpr int RUNAWAY = 118;
inline constexpr int DEATH_COUNTDOWN = 119;
inline constexpr int YARN_CUTTER = 120;
inline constexpr int WOOD_SPIKE = 121;
inline constexpr int ROOT_COUNTER = 122;
inline constexpr int ROCK_SHOTS = 123;
inline constexpr int CALL_ROCKS = 124;
inline constexpr int POISON_FANG = 125;
inline constexpr int SELF_DESTRUCT_QUICK = 126;
inline constexpr int WIND_SUMMON = 127;
inline constexpr int SPORE_CLOUD = 128;
inline constexpr int DARK_TRIP = 129;
inline constexpr int HOLY_SWORD = 130;
inline constexpr int SONG = 131;
inline constexpr int GREAT_STORM = 132;
inline constexpr int CALL_IMPS = 133;
inline constexpr int DEATH_POTS = 134;
inline constexpr int BLACK_BREATH = 135;
inline constexpr int COLUMN_FLASH = 136;
inline constexpr int IRON_QUAKE = 137;
inline constexpr int DRAGON_BREATH = 138;
inline constexpr int CALL_ANCIENTS = 139;
inline constexpr int CANNON_BLASTS = 140;
inline constexpr int PUNCHES = 141;
inline constexpr int DOUBLE_POISON = 142;
inline constexpr int HASTEN_DEATH = 143;
inline constexpr int MELON_DROP = 144;
inline constexpr int INFERNO = 145;
inline constexpr int COPY_MODE = 146;
inline constexpr int DANGO_WALL_QUICK = 147;
inline constexpr int DOUBLE_WHIRLPOOL = 148;
inline constexpr int FISH_RAIN_8 = 149;
inline constexpr int FISH_RAIN_16 = 150;
inline constexpr int FISH_GLARE = 151;
inline constexpr int STAND_STILL = 152;
}  // namespace Attack

namespace ATTACK {

inline constexpr int COUNT = 153;

inline constexpr int ED = -1;  // the script has ended
inline constexpr int N = -2;   // no pose: the idle animation shows
inline constexpr int A = -3;   // the character's own cast frame

// The first script of each upgrade family.
inline constexpr int ATK_AZARE_START = Attack::BUBBLES_5;
inline constexpr int ATK_SUIKA_START = Attack::MELON_METEOR_3;
inline constexpr int ATK_ICE_START = Attack::ICE_3;
inline constexpr int ATK_KEY_START = Attack::FALLING_KEYS_1;
inline constexpr int ATK_SQUARE_START = Attack::MAGIC_BOARDS_5;
inline constexpr int ATK_DAMA_START = Attack::BALL_BOMBS_2;
inline constexpr int ATK_FISH_START = Attack::FISH_RAIN_8;

inline constexpr int ATK_BAHA = Attack::DRAGON_BREATH;

// The three entries of a step. Each is ED from the script's end on, and for a number that is no script.
int GetPose(int script, int step);   // a frame of the character's picture, N or A
int GetFront(int script, int step);  // pixels toward the foe; -1 is also an ordinary step back
int GetCode(int script, int step);   // a GAME::ATKCODE_ value, or 0

// The number of steps plus one for the end marker (2 for the empty script).
int GetAttackLength(int script);
// The step of the first strike, or GetAttackLength when the script has none.
int GetAttackFrame(int script);

}  // namespace ATTACK
