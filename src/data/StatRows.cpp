// The stat rows. Damage grows with the square of strength less that of defence, so a monster's strength is set
// against the armour worn where it is met, and is far higher for one whose attack has a low power.
#include "base/GAME.h"
#include "data/Ability.h"
#include "data/CBtlPrm.h"
#include "data/Item.h"

namespace CBtlPrm {

using namespace Ability;
using namespace GAME;

// clang-format off
constexpr std::array<Row, Stat::COUNT> DATA_TABLE = {{
    // name, level, HP, strength, defence, agility, experience, AP, gold, pattern, items, abilities
    /*   0 */ {},
    /*   1 */ {u"ペルカ",        1,    200,  20,   20,  20,     0,   0,    0, ENALGO_NORMAL, Item::WOOD_STAFF, Item::NONE},
    /*   2 */ {u"ヴァルナ",      1,    190,  22,   19,  23,     0,   0,    0, ENALGO_NORMAL, Item::COPPER_DAGGER, Item::NONE},
    /*   3 */ {u"かまちー",      1,    160,  17,   18,  26,     0,   0,    0, ENALGO_NORMAL, Item::IRON_SCYTHE, Item::NONE},
    /*   4 */ {u"マーナ",        1,    190,  20,   20,  18,     0,   0,    0, ENALGO_NORMAL, Item::WOOD_STAFF, Item::NONE},
    /*   5 */ {u"シルフィ",      1,    180,  16,   20,  24,     0,   0,    0, ENALGO_NORMAL, Item::COPPER_DAGGER, Item::NONE},
    /*   6 */ {u"へび奈",        1,    220,  22,   19,  18,     0, 100,    0, ENALGO_NORMAL, Item::GREEN_SNAKE_PUPPET, Item::NONE},
    /*   7 */ {u"ふぐちり",      1,    210,  18,   19,  15,     0, 100,    0, ENALGO_NORMAL, Item::FISH_FIN, Item::NONE},
    /*   8 */ {u"ダンゴム",      1,    230,  17,   24,  19,     0, 100,    0, ENALGO_NORMAL, Item::NONE, Item::NONE},
    /*   9 */ {u"かぐや",        1,    220,  23,   19,  16,     0, 300,    0, ENALGO_NORMAL, Item::WOOD_STAFF, Item::NONE},
    /*  10 */ {u"さるみん",      1,    180,  18,   19,  23,     0, 200,    0, ENALGO_NORMAL, Item::WOOD_STAFF, Item::NONE},
    /*  11 */ {u"ユニコ",        1,    210,  20,   21,  19,     0, 100,    0, ENALGO_NORMAL, Item::NONE, Item::NONE},
    /*  12 */ {u"すいか様",      1,    190,  19,   18,  21,     0,  50,    0, ENALGO_NORMAL, Item::WOOD_STAFF, Item::NONE},
    /*  13 */ {u"ケーキ",        1,    160,  10,   10,  10,     0, 100,    0, ENALGO_NORMAL, Item::NONE, Item::NONE},
    /*  14 */ {},
    /*  15 */ {},
    /*  16 */ {},
    /*  17 */ {},
    /*  18 */ {},
    /*  19 */ {},
    /*  20 */ {u"村長",          1,   9999,  25,   99,  30,     0,   0,    0, ENALGO_NORMAL, Item::NONE, Item::NONE, {REGENERATE, DYING_HEAL}},
    /*  21 */ {u"ダンゴム",     50,   1000,  50,   50,  30,    50,  10,   40, ENALGO_NORMAL, Item::NONE, Item::NONE},
    /*  22 */ {},
    /*  23 */ {},
    /*  24 */ {},
    /*  25 */ {},
    /*  26 */ {},
    /*  27 */ {},
    /*  28 */ {},
    /*  29 */ {},
    /*  30 */ {u"ぷよ",          1,     80,  21,   10,  10,     3,   4,    5, ENALGO_NORMAL, Item::W_DROP, Item::STRAWBERRY, {WATER_IMMUNE, FIRE_WEAK}},
    /*  31 */ {u"大ぐも",        2,    140,  24,   13,  16,     7,   5,    9, ENALGO_NORMAL, Item::E_DROP, Item::STRAWBERRY, {SPIDER_YARN, DARK_RESIST, FIRE_WEAK}},
    /*  32 */ {u"かまちー",      6,    190,  36,   15,  30,    14,   5,   35, ENALGO_NORMAL, Item::A_DROP, Item::STRAWBERRY, {WIND_RESIST, THUNDER_WEAK}},
    /*  33 */ {u"暴れモンキ",    7,    350,  40,   20,  20,    23,   5,   59, ENALGO_NORMAL, Item::STRAWBERRY, Item::MONKEY_PAW, {FIRE_WEAK}},
    /*  34 */ {u"魔導士",        8,    380,  47,   18,  16,    31,   6,   79, ENALGO_NORMAL, Item::F_DROP, Item::FLOUR, {FIRE_RESIST, WATER_WEAK, LIGHT_WEAK}},
    /*  35 */ {u"ほねっと",     12,    520,  51,   27,  36,    39,   5,   99, ENALGO_NORMAL, Item::W_DROP, Item::MINI_SKULL, {WATER_RESIST, THUNDER_WEAK, POISON_IMMUNE}},
    /*  36 */ {u"大王いか",     14,   2400,  62,   25,  24,   160,  12,  400, ENALGO_NORMAL, Item::WATER, Item::WATER_BEADS, {WATER_RESIST, THUNDER_WEAK, DEATH_RESIST, NO_CANCEL}},
    /*  37 */ {u"ゴレイム",     16,   2300,  64,   39,  14,   230,  14,  590, ENALGO_NORMAL, Item::E_DROP, Item::EARTH_BEADS, {THUNDER_RESIST, WATER_WEAK, POISON_IMMUNE, DEATH_RESIST, NO_CANCEL}},
    /*  38 */ {u"死の亡霊",     35,   2600, 100,   40,  70,   150,  15,  225, ENALGO_RND33, Item::MINI_SKULL, Item::FLOUR, {LIMIT, GHOST, BOSS, DEATH_IMMUNE, LIGHT_WEAK, MANA}},
    /*  39 */ {u"くらん",       12,    700,  54,   20,  22,    35,   5,  120, ENALGO_NORMAL, Item::W_DROP, Item::WATER, {WATER_RESIST, THUNDER_WEAK}},
    /*  40 */ {u"ふぐちり",     13,    670,  45,   31,  20,    43,   5,  150, ENALGO_NORMAL, Item::W_DROP, Item::ORANGE, {ICE_1, ICE_RESIST, WATER_RESIST, THUNDER_WEAK}},
    /*  41 */ {u"西瓜翼竜",     14,    840,  61,   28,  34,    49,   6,  170, ENALGO_NORMAL, Item::SUIKA_SEED, Item::APPLE, {SUIKA_PLUS_2, SUIKA_RESIST, ICE_WEAK}},
    /*  42 */ {u"デスきのこ",   18,   1000,  60,   40,  30,    31,   5,   51, ENALGO_MUSH, Item::ORANGE, Item::E_DROP, {LIMIT, CHAKRA, MANA, DEATH_IMMUNE, WATER_RESIST, FIRE_WEAK}},
    /*  43 */ {u"ガーネット",   14,    590,  57,   39,  50,    78,   8,  280, ENALGO_NORMAL, Item::F_DROP, Item::STAR_TEAR, {LIGHT_RESIST, DARK_WEAK}},
    /*  44 */ {u"毒球根",       19,    950,  76,   35,  30,    81,   5,  220, ENALGO_NORMAL, Item::POISON_DUST, Item::UKON, {POISON_BURST, POISON_IMMUNE, FIRE_WEAK}},
    /*  45 */ {u"モルボ",       19,   1400,  81,   35,  32,    92,   6,  250, ENALGO_NORMAL, Item::POISON_DUST, Item::MORUBO_COOKIE, {POISON_IMMUNE, FIRE_WEAK, WATER_RESIST}},
    /*  46 */ {u"モルボ王",     27,   7800,  84,   42,  44,   460,  14, 1300, ENALGO_NORMAL, Item::MORUBO_COOKIE, Item::POISON_ORE, {POISON_IMMUNE, FIRE_WEAK, WATER_RESIST, DEATH_RESIST, NO_CANCEL}},
    /*  47 */ {u"木念呪",       33,   3700, 104,   55,  40,   230,   9,  900, ENALGO_RND33, Item::UKON, Item::SHIMEJI, {LIMIT, MANA, FIRE_WEAK, WATER_RESIST, NO_CANCEL}},
    /*  48 */ {u"鍵魔人",       50,  20000, 100,   35,  50,  1000,  35, 1200, ENALGO_NORMAL, Item::TICKET, Item::MOON_STONE, {BOSS, NO_CANCEL, DEATH_IMMUNE, FALLING_KEY_3}},
    /*  49 */ {u"青き翼",       19,   1100,  81,   28,  70,    87,   5,  240, ENALGO_NORMAL, Item::A_DROP, Item::EGG, {WIND_WEAK, LIGHT_WEAK, DARK_RESIST}},
    /*  50 */ {u"テンタス",     23,   3300, 100,   40,  40,   210,   8,  590, ENALGO_NORMAL, Item::WATER, Item::APPLE, {WATER_RESIST, THUNDER_WEAK, NO_CANCEL}},
    /*  51 */ {u"雷魔モンキ",   23,   1700, 102,   40,  46,   120,   6,  410, ENALGO_NORMAL, Item::MONKEY_PAW, Item::SIDEN, {THUNDER_IMMUNE, WIND_WEAK}},
    /*  52 */ {u"死神モンキ",   24,   1500,  89,   42,  34,   130,   6,  430, ENALGO_NORMAL, Item::MONKEY_PAW, Item::MINI_SKULL, {ICE_RESIST, FIRE_WEAK, LIGHT_WEAK, DEATH_IMMUNE}},
    /*  53 */ {u"守りモンキ",   25,   2200,  97,   26,  36,   140,   6,  460, ENALGO_NORMAL, Item::MONKEY_PAW, Item::MONKEY_COOKIE, {TURTLE_SHELL, NO_CANCEL}},
    /*  54 */ {u"さるオバケ",   33,   5600,  99,   41,  60,   420,  12, 1500, ENALGO_NORMAL, Item::MONKEY_COOKIE, Item::WHITE_APE_FUR, {GHOST, FIRE_WEAK, LIGHT_WEAK, DEATH_IMMUNE, POISON_IMMUNE}},
    /*  55 */ {u"自由の女神",   35,   3200, 163,   90,  50,   400,  10, 1500, ENALGO_NORMAL, Item::F_DROP, Item::STAR_TEAR, {FIRE_RESIST, WATER_WEAK, POISON_IMMUNE, DEATH_IMMUNE, NO_CANCEL}},
    /*  56 */ {u"さる玉",       60,  38000,  70,   60,  70,   800,  20, 1400, ENALGO_DAMA, Item::STAR_TEAR, Item::MOON_STONE, {LIMIT, BOSS, NO_CANCEL, MORE_MONKEYS, ICE_RESIST, DEATH_IMMUNE, STUN_IMMUNE, MANA}},
    /*  57 */ {u"さる暴君",     44,  48000,  92,   53,  80,  3000,  40, 6700, ENALGO_RND50, Item::WHITE_APE_FUR, Item::MOON_STONE, {LIMIT, BOSS, NO_CANCEL, DEATH_IMMUNE, STUN_IMMUNE, MANA}},
    /*  58 */ {u"アフォガート", 39,  14000, 131,   59,  70,   900,  15, 2400, ENALGO_N_L, Item::MILK, Item::EGG, {LIMIT, MANA, SPREAD_MAGIC, REFLECT_LONG, THUNDER_IMMUNE, FIRE_WEAK, DEATH_IMMUNE}},
    /*  59 */ {u"大鎌",         29,   2300, 140,   50, 110,   190,   6,  530, ENALGO_WAIT, Item::A_DROP, Item::STAR_TEAR, {WIND_RESIST, THUNDER_WEAK}},
    /*  60 */ {u"メタルぷよ",   42,      5,  65, 2000, 120,  2048,  10,   43, ENALGO_RND25, Item::MANGO, Item::MINI_SKULL, {LIMIT, BOSS, NO_CANCEL, DEATH_IMMUNE, MANA}},
    /*  61 */ {u"ゴブリ",       29,   2300, 110,   55,  60,   170,   6,  460, ENALGO_RND25, Item::FLOUR, Item::TICKET, {LIMIT, FIRE_WEAK}},
    /*  62 */ {u"ロード",       29,   2500, 106,   50,  66,   180,   7,  510, ENALGO_NORMAL, Item::MILK, Item::UKON, {LIGHT_RESIST, DARK_WEAK, DEATH_RESIST}},
    /*  63 */ {u"キカザル",     62,  26000, 140,   80, 200,   800,  20, 1234, ENALGO_LIMIT, Item::MAGNET_STAFF, Item::WIND_FANG_STAFF, {LIMIT, BOSS, FIRE_IMMUNE, MANA, REGENERATE, DEATH_IMMUNE}},
    /*  64 */ {u"ぶた風船",     31,   2700,  88,   43,  40,   220,   6,  590, ENALGO_NORMAL, Item::TAIL, Item::GTAIL, {WIND_WEAK, FIRE_WEAK}},
    /*  65 */ {u"大ぶた",       51,  90000,  96,   56,  70,  2200,  25, 3500, ENALGO_NORMAL, Item::TAIL, Item::GTAIL, {QUICK_PIG_BOMB, BOSS, NO_CANCEL, DEATH_IMMUNE, FIRE_WEAK}},
    /*  66 */ {u"毒の精霊",     35,   2900, 179,   60,  80,   270,   7,  750, ENALGO_POISON, Item::POISON_DUST, Item::POISON_ORE, {LIMIT, MANA, POISON_IMMUNE, LIGHT_WEAK}},
    /*  67 */ {u"女王蜂",       44,   7400, 183,   60, 120,   560,  11, 1500, ENALGO_TN20, Item::EGG, Item::TONIC, {LIMIT, MANA, ICE_WEAK, PARALYSIS_IMMUNE, DEATH_RESIST}},
    /*  68 */ {u"番長",         49,  30000, 140,   64, 100,  1500,  20, 2400, ENALGO_NORMAL, Item::APPLE, Item::TICKET, {NO_CANCEL, DEATH_IMMUNE, DEVIL_FRUIT, LOCK_RESIST, PARALYSIS_RESIST}},
    /*  69 */ {u"番長・改",     53,  76000, 156,   75, 170,  5000,  45, 8400, ENALGO_NORMAL, Item::BOOST_STONE, Item::MOON_STONE, {BOSS, NO_CANCEL, DEATH_IMMUNE, STUN_IMMUNE, THUNDER_WEAK}},
    /*  70 */ {u"魔法板",       59, 150000, 200,   84, 110,  3500,  35, 4600, ENALGO_NORMAL, Item::STAR_TEAR, Item::MOON_STONE, {MORE_CIRCLES, BOSS, NO_CANCEL, DEATH_IMMUNE, STUN_IMMUNE, WIND_WEAK}},
    /*  71 */ {u"エレメ",       35,   2800, 132,   54,  76,   230,   6,  640, ENALGO_NORMAL, Item::F_DROP, Item::FIRE_BEADS, {FIRE_IMMUNE, WATER_WEAK, ICE_WEAK}},
    /*  72 */ {u"爆発岩",       32,   2600, 103,   78,  30,   240,   7,  660, ENALGO_NORMAL, Item::E_DROP, Item::F_DROP, {FIRE_RESIST, WATER_WEAK, POISON_IMMUNE, NO_CANCEL}},
    /*  73 */ {u"ツボミー",     48,   5900, 109,   92,  70,   750,  12, 1600, ENALGO_RND25, Item::TICKET, Item::STAR_TEAR, {LIMIT, MANA, STRONG_POT_SHOT, POISON_IMMUNE, DEATH_RESIST, WIND_WEAK}},
    /*  74 */ {u"エレメ王",     45,  11000, 212,   62,  84,  1000,  14, 2200, ENALGO_NORMAL, Item::F_DROP, Item::RED_NECKLACE, {FIRE_IMMUNE, WATER_WEAK, ICE_WEAK, DEATH_RESIST, NO_CANCEL}},
    /*  75 */ {u"サラドラ",     55, 104000, 116,   66, 110,  6000,  50, 9900, ENALGO_RND33, Item::RED_NECKLACE, Item::MOON_STONE, {LIMIT, BOSS, NO_CANCEL, DEATH_IMMUNE, STUN_IMMUNE, MANA, MORE_FIRE, FIRE_IMMUNE, ICE_WEAK}},
    /*  76 */ {u"ダークぷよ",   41,   7600, 217,   77, 100,   640,   9,  960, ENALGO_NORMAL, Item::STAR_TEAR, Item::DESPAIR, {DARK_RESIST, LIGHT_WEAK, WATER_IMMUNE, DEATH_RESIST}},
    /*  77 */ {u"岩窟王",       57,  23000, 207,   93,  60,  2200,  20, 1300, ENALGO_ROCK, Item::E_DROP, Item::BOOST_STONE, {LIMIT, BOSS, NO_CANCEL, DEATH_IMMUNE, MANA, FIRE_RESIST, WATER_WEAK}},
    /*  78 */ {u"地獄の鍵",     63, 130000, 170,   75, 120,  7000,  55, 6300, ENALGO_RND33, Item::TICKET, Item::DESPAIR, {LIMIT, BOSS, NO_CANCEL, DEATH_IMMUNE, STUN_IMMUNE, MANA, FALLING_KEY_5, LIGHT_WEAK}},
    /*  79 */ {u"電気くらん",   41,   4500, 169,   63,  90,   360,   6,  540, ENALGO_NORMAL, Item::SIDEN, Item::WATER, {PARALYSIS_WAVE, THUNDER_IMMUNE, WATER_RESIST, WIND_WEAK}},
    /*  80 */ {u"ドルイド",     38,   4100, 160,   66,  84,   320,   7,  480, ENALGO_NOPARA, Item::SHIMEJI, Item::SIDEN, {LIMIT, MANA, THUNDER_RESIST, FIRE_WEAK}},
    /*  81 */ {u"ドルイド長老", 66,  30000, 172,   80, 150,  3600,  45, 3600, ENALGO_NOPARA, Item::MOON_STONE, Item::DESPAIR, {LIMIT, BOSS, NO_CANCEL, DEATH_IMMUNE, MANA, PARALYSIS_UP, THUNDER_IMMUNE_2}},
    /*  82 */ {u"弟",           89,  18000, 215,   80, 220, 50000,  90, 8400, ENALGO_N_L, Item::BOOST_STONE, Item::DESPAIR, {LIMIT, BOSS, NO_CANCEL, DEATH_IMMUNE, STUN_IMMUNE, MANA, BARRIER_FRUIT, THUNDER_IMMUNE_2}},
    /*  83 */ {u"メロニア",     60,   8000, 228,   84, 200, 16000,  60, 8000, ENALGO_NORMAL, Item::SUIKA_SOIL, Item::DESPAIR, {ONLY_SUIKA, BOSS, NO_CANCEL, DEATH_IMMUNE, STUN_IMMUNE}},
    /*  84 */ {u"アンキモ",     40,   8800,  43,   48,  30,  1600,  25, 1000, ENALGO_LIMIT, Item::WATER, Item::MOON_STONE, {LIMIT, BOSS, NO_CANCEL, DEATH_IMMUNE, MANA, ICE_RESIST, WATER_RESIST, THUNDER_WEAK, CHAKRA}},
    /*  85 */ {u"ほね戦士",     41,   4000, 159,   84, 104,   370,   6,  560, ENALGO_NORMAL, Item::MINI_SKULL, Item::E_DROP, {COUNTER_UPSURGE, LIGHT_WEAK, POISON_IMMUNE, DEATH_IMMUNE}},
    /*  86 */ {u"アイスドラコ", 41,   3800, 211,   77,  80,   330,   6,  500, ENALGO_LINE, Item::W_DROP, Item::WATER, {LIMIT, ADD_FREEZE, ICE_IMMUNE, FIRE_WEAK}},
    /*  87 */ {u"ジェネ",       52,  16000, 159,   94, 120,  2000,  20, 2000, ENALGO_NORMAL, Item::SIDEN, Item::BOOST_STONE, {BOSS, NO_CANCEL, DEATH_IMMUNE, THUNDER_WEAK}},
    /*  88 */ {u"海魔具",       68, 160000, 164,   97, 160,  8000,  60, 4800, ENALGO_NORMAL, Item::BOOST_STONE, Item::INFINITY_STONE, {BOSS, NO_CANCEL, DEATH_IMMUNE, STUN_IMMUNE, WATER_IMMUNE, THUNDER_WEAK}},
    /*  89 */ {u"アザール",     74, 140000, 176,  110, 170, 12000,  90, 7200, ENALGO_N_N_L, Item::MOON_STONE, Item::DESPAIR, {LIMIT, BOSS, NO_CANCEL, DEATH_IMMUNE, STUN_IMMUNE, MANA, MORE_BUBBLES, WATER_IMMUNE}},
    /*  90 */ {u"ラミュー",     65, 150000, 142,   84, 160,  9000,  70, 8100, ENALGO_N_L, Item::SIDEN, Item::DESPAIR, {LIMIT, BOSS, NO_CANCEL, DEATH_IMMUNE, MANA, THUNDER_FRUIT, THUNDER_IMMUNE, WATER_WEAK, WIND_WEAK}},
    /*  91 */ {u"西瓜ランタン", 47,   8800, 225,   81, 110,   900,   9,  900, ENALGO_NORMAL, Item::SUIKA_SEED, Item::SUIKA_SOIL, {SUIKA_PLUS_4, SUIKA_IMMUNE, ICE_WEAK, DEATH_RESIST}},
    /*  92 */ {u"ランタン長老", 84, 300000, 290,  140, 190, 60000,  60, 5400, ENALGO_NORMAL, Item::SUIKA_SOIL, Item::DESPAIR, {SUIKA_PLUS_4, SUIKA_IMMUNE, BOSS, NO_CANCEL, DEATH_IMMUNE, STUN_IMMUNE, ICE_WEAK}},
    /*  93 */ {u"地獄虫",       43,   3300, 226,  104, 120,   420,   7,  420, ENALGO_NORMAL, Item::E_DROP, Item::POISON_ORE, {YARN_UP, FIRE_RESIST, ICE_WEAK}},
    /*  94 */ {u"さる大君",     58,  23000, 184,   89, 150, 50000,  70, 10000, ENALGO_RND33, Item::GTAIL, Item::DESPAIR, {LIMIT, BOSS, NO_CANCEL, DEATH_IMMUNE, STUN_IMMUNE, MANA, MONKEY_BARRIER}},
    /*  95 */ {u"超新星岩",     44,   4700, 159,  108,  60,   480,   8,  480, ENALGO_NORMAL, Item::STAR_TEAR, Item::MOON_SHARD, {MORE_EXHAUST, FIRE_RESIST, WATER_WEAK, POISON_IMMUNE, NO_CANCEL, DEATH_IMMUNE}},
    /*  96 */ {u"グルム",       47,   8800, 247,   81, 100,   700,   9,  700, ENALGO_RND50, Item::POISON_ORE, Item::DESPAIR, {LIMIT, DEATH_UP, POISON_IMMUNE, DARK_RESIST, LIGHT_WEAK, DEATH_IMMUNE}},
    /*  97 */ {u"鉄巨人",       66,  24000, 281,  138, 100,  7000,  16, 2400, ENALGO_RND25, Item::E_DROP, Item::BOOST_STONE, {LIMIT, MANA, NO_CANCEL, DEATH_IMMUNE, STUN_IMMUNE, LOCK_RESIST, NO_CRITICAL, POISON_IMMUNE, THUNDER_WEAK}},
    /*  98 */ {u"魔鏡",         56,  22000, 180,   92, 120,  1500,  15, 1500, ENALGO_REVIVE, Item::STAR_TEAR, Item::MOON_SHARD, {LIMIT, MANA, BOSS, DEATH_IMMUNE, MOONLIGHT_PLUS_5, LIGHT_IMMUNE, DARK_WEAK}},
    /*  99 */ {u"エアード",     72,  42000, 274,   79, 170,  1900,  16, 1100, ENALGO_RND33, Item::A_DROP, Item::GREEN_NECKLACE, {LIMIT, MANA, BOSS, NO_CANCEL, DEATH_IMMUNE, WIND_IMMUNE, ICE_WEAK}},
    /* 100 */ {u"魚ぷるぎす",   93, 230000, 228,  140, 210, 60000, 100, 9600, ENALGO_RND33, Item::MOON_STONE, Item::DESPAIR, {LIMIT, BOSS, NO_CANCEL, DEATH_IMMUNE, STUN_IMMUNE, MANA, BIG_CATCH, WATER_IMMUNE, THUNDER_WEAK}},
    /* 101 */ {u"きのこ様",     84, 280000, 178,  138, 150, 60000,  50, 4800, ENALGO_FIRST, Item::SHIMEJI, Item::DESPAIR, {LIMIT, BOSS, NO_CANCEL, DEATH_IMMUNE, STUN_IMMUNE, MANA, MUSHROOM_POT_SHOT, FIRE_WEAK}},
    /* 102 */ {u"魔王",         99, 170000, 220,  280, 140,  8000, 180, 2500, ENALGO_N_L_N_N, Item::AP_BAG_S, Item::AP_BAG_M, {LIMIT, BOSS, NO_CANCEL, MANA, DEATH_IMMUNE, ONLY_LIGHT, STUN_IMMUNE}},
    /* 103 */ {u"魔王の影",     76, 260000, 290,  132, 120, 44000,  60, 3600, ENALGO_N_L_N_N, Item::MOON_STONE, Item::DESPAIR, {LIMIT, BOSS, NO_CANCEL, DEATH_IMMUNE, STUN_IMMUNE, MANA, DARK_RESIST, LIGHT_WEAK}},
    /* 104 */ {u"子魔王・白",   48,   6500, 185,   92, 130,  1800,   8,  600, ENALGO_NORMAL, Item::WATER, Item::STAR_TEAR, {LIGHT_IMMUNE, DARK_WEAK, DEATH_IMMUNE}},
    /* 105 */ {u"子魔王・黒",   48,   6500, 280,   92, 130,  1800,   8,  600, ENALGO_NORMAL, Item::MINI_SKULL, Item::STAR_TEAR, {DARK_RESIST, LIGHT_WEAK, DEATH_IMMUNE}},
    /* 106 */ {u"古代兵器",     99, 200000, 270,  450, 230,  8000,  50, 3000, ENALGO_ANCIENT, Item::AP_BAG_S, Item::AP_BAG_M, {LIMIT, BOSS, NO_CANCEL, MANA, DEATH_IMMUNE, MIND_DOOR, STUN_IMMUNE}},
    /* 107 */ {u"パンチング",    1, 999999,   0,   30,   0,     0,   0,    0, ENALGO_NORMAL, Item::NONE, Item::NONE, {BOSS, DEATH_IMMUNE, INVINCIBLE}},
}};

// The subscript is the party member's Stat number, and row 0 is a blank that keeps Stat::Peruka at
// 1 without any offset. For example, Stat::Kamachi is 3 and picks {1082, 170, 185, 260}. The rows
// have no number of their own, so their order is the only link to the members, and a row moved or
// left out would give the later members someone else's growth. Guests start at 20 and monsters at
// 30, past the end at 13, so a Stat number must be checked before it is used here. In the members'
// rows the first value runs from 1081 to 1085 and the others from 100 to 260.
constexpr std::array<Growth, 14> LVUP_TABLE = {{
    {0, 0, 0, 0},
    {1083, 220, 195, 200},  // Peruka
    {1084, 225, 175, 215},  // Varuna
    {1082, 170, 185, 260},  // Kamachi
    {1083, 205, 200, 195},  // Mana
    {1082, 175, 185, 250},  // Sylphy
    {1084, 215, 205, 180},  // Hebina
    {1085, 220, 210, 175},  // Fuguchiri
    {1085, 175, 220, 195},  // Dangomu
    {1084, 225, 210, 175},  // Kaguya
    {1083, 190, 190, 230},  // Sarumin
    {1084, 205, 195, 215},  // Uniko
    {1083, 195, 210, 210},  // LordSuika
    {1081, 100, 100, 100},  // Cake
}};

// Slots 1 to 13 follow the party order of Stat, so slot 3 is Kamachi's and slot 12 is LordSuika's.
// Slots 0 and 14 are blank, which makes this table one longer than LVUP_TABLE, and a subscript
// that fits here need not fit there. Where a text has a colon, the name stands before it and a
// short note on the effect after it. Slots 2 and 13 hold the same plain attack text, so a text
// does not identify its owner. The longest texts have nine characters. The views point at string
// literals, which last for the whole run, so copying a view is enough.
constexpr std::array<std::u16string_view, 15> DEFAULT_ACTION_NAME = {
    u"",
    u"焦火:火・単体攻撃",
    u"たたかう",
    u"真空鎌:風貫通・弱",
    u"恩恵:ＨＰ回復",
    u"風護:速度アップ",
    u"毒牙:攻撃＋毒付加",
    u"氷結:氷・連続ダメ",
    u"ダンゴ:防御壁設置",
    u"光子:光・単体攻撃",
    u"覚える",
    u"雷シェル:雷無効化",
    u"西瓜メテオ:西瓜",
    u"たたかう",
    u"",
};

// Has the same slots as DEFAULT_ACTION_NAME, so one party number reads a matching pair: 4 gives
// Mana's healing action there and her revival here. The tables differ at slot 13, where Cake has
// an action text but an empty limit text, so code that shows this entry must cope with an empty
// view for a real party member. Slots 0 and 14 are empty in both. A new member's text has to go
// into the same slot of each table. Dropping an entry would still compile, since the array fills
// up with empty views at the end, but each later text would move to the member before.
constexpr std::array<std::u16string_view, 15> DEFAULT_LIMIT_NAME = {
    u"",
    u"大きいドゥール",
    u"界王拳:攻撃力２倍",
    u"時空の斬撃",
    u"奇跡:戦闘不能回復",
    u"時間の檻",
    u"チョベリバ",
    u"絶対零度",
    u"全体ダンゴ",
    u"本体召喚",
    u"まねホーダイ",
    u"神の裁き",
    u"バハムート",
    u"",
    u"",
};
// clang-format on

}  // namespace CBtlPrm
