// The name, scripts, world-map point, music and scene background of every map.
#include "base/Def.h"
#include "base/UTF8.h"
#include "data/EventDef.h"

namespace UTF8 {

using namespace Def;
using namespace EventDef;

// clang-format off
const std::array<MapParam, 158> MAP_PARAM = {{
    /*   0 */ {u"ワールドマップ", 0, 0, SE_BGM_FIELD, BG_FIELD},
    /*   1 */ {u"デメル下水路　第１層", 1, P_DEML, SE_BGM_DUNGEON, BG_WATERWAY},
    /*   2 */ {u"狼の洞窟　第１層", 1, P_WOLF, SE_BGM_CAVE, BG_CAVE},
    /*   3 */ {u"冒険者の塔　１Ｆ", 1, P_ADTW, SE_BGM_DUNGEON, BG_DUNGEON},
    /*   4 */ {u"冒険者の塔　２Ｆ", 1, P_ADTW, SE_BGM_DUNGEON, BG_DUNGEON},
    /*   5 */ {u"冒険者の塔　６Ｆ", 1, P_ADTW, SE_BGM_DUNGEON, BG_DUNGEON},
    /*   6 */ {u"山脈の洞窟　第１層", 2, P_MTCV, SE_BGM_CAVE, BG_CAVE},
    /*   7 */ {u"人魚の塔　１Ｆ", 2, P_MANA, SE_BGM_DUNGEON, BG_WATERWAY},
    /*   8 */ {u"人魚の塔　２Ｆ", 2, P_MANA, SE_BGM_DUNGEON, BG_WATERWAY},
    /*   9 */ {u"人魚の塔　３Ｆ", 2, P_MANA, SE_BGM_DUNGEON, BG_WATERWAY},
    /*  10 */ {u"人魚の塔　６Ｆ", 2, P_MANA, SE_BGM_DUNGEON, BG_WATERWAY},
    /*  11 */ {u"風の祠　第１層", 3, P_MALM, SE_BGM_CAVE, BG_CAVE},
    /*  12 */ {u"風の祠　第２層", 3, P_MALM, SE_BGM_FIELD, BG_FOREST},
    /*  13 */ {u"風の祠　第４層", 3, P_MALM, SE_BGM_FIELD, BG_FOREST},
    /*  14 */ {u"風の祠　第５層", 3, P_MALM, SE_BGM_CAVE, BG_CAVE},
    /*  15 */ {u"すいかの祠　第１層", 3, P_QUIL, SE_BGM_DUNGEON, BG_WATERWAY},
    /*  16 */ {u"すいかの祠　第３層", 3, P_QUIL, SE_BGM_DUNGEON, BG_WATERWAY},
    /*  17 */ {u"すいかの祠　第５層", 3, P_QUIL, SE_BGM_DUNGEON, BG_WATERWAY},
    /*  18 */ {u"冒険者の塔　Ｂ１", 1, P_ADTW, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  19 */ {u"盗賊の塔　１Ｆ", 4, P_KEYT, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  20 */ {u"盗賊の塔　２Ｆ", 4, P_KEYT, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  21 */ {u"盗賊の塔　３Ｆ", 4, P_KEYT, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  22 */ {u"盗賊の塔　４Ｆ", 4, P_KEYT, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  23 */ {u"盗賊の塔　５Ｆ", 4, P_KEYT, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  24 */ {u"毒々の森　１層", 4, P_PISN, SE_BGM_FIELD, BG_FOREST},
    /*  25 */ {u"迷いの森　第１層", 9, P_WOOD, SE_BGM_FIELD, BG_FOREST},
    /*  26 */ {u"炎の塔　１Ｆ", 6, P_FIRE, SE_BGM_CASTLE, BG_FIRE},
    /*  27 */ {u"炎の塔　２Ｆ", 6, P_FIRE, SE_BGM_CASTLE, BG_FIRE},
    /*  28 */ {u"炎の塔　３Ｆ", 6, P_FIRE, SE_BGM_CASTLE, BG_FIRE},
    /*  29 */ {u"孤独の迷宮", 5, P_LABY, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  30 */ {u"雷帝の洞窟　Ｂ１", 6, P_THUN, SE_BGM_CAVE, BG_CAVE},
    /*  31 */ {u"雷帝の洞窟　Ｂ２", 6, P_THUN, SE_BGM_CAVE, BG_CAVE},
    /*  32 */ {u"雷帝の洞窟　Ｂ３", 6, P_THUN, SE_BGM_CAVE, BG_CAVE},
    /*  33 */ {u"宝物庫", 3, P_MTCV, SE_BGM_CAVE, BG_CAVE},
    /*  34 */ {u"狼の洞窟　第３層", 1, P_WOLF, SE_BGM_CAVE, BG_CAVE},
    /*  35 */ {u"さる魔城　１Ｆ", 7, P_MONK, SE_BGM_CASTLE, BG_DUNGEON},
    /*  36 */ {u"さる魔城　２Ｆ", 7, P_MONK, SE_BGM_CASTLE, BG_DUNGEON},
    /*  37 */ {u"さる魔城　３Ｆ", 7, P_MONK, SE_BGM_CASTLE, BG_DUNGEON},
    /*  38 */ {u"さる魔城　４Ｆ", 7, P_MONK, SE_BGM_CASTLE, BG_DUNGEON},
    /*  39 */ {u"さる魔城　５Ｆ", 7, P_MONK, SE_BGM_CASTLE, BG_DUNGEON},
    /*  40 */ {u"さる魔城　６Ｆ", 7, P_MONK, SE_BGM_CASTLE, BG_DUNGEON},
    /*  41 */ {u"さる魔城　７Ｆ", 7, P_MONK, SE_BGM_CASTLE, BG_DUNGEON},
    /*  42 */ {u"さる魔城　Ｂ１", 8, P_MONK, SE_BGM_CASTLE, BG_DUNGEON},
    /*  43 */ {u"さる魔城　８Ｆ", 8, P_MONK, SE_BGM_CASTLE, BG_DUNGEON},
    /*  44 */ {u"さる魔城　９Ｆ", 8, P_MONK, SE_BGM_CASTLE, BG_DUNGEON},
    /*  45 */ {u"迷いの森　第２層", 9, P_WOOD, SE_BGM_FIELD, BG_FOREST},
    /*  46 */ {u"迷いの森　第４層", 9, P_WOOD, SE_BGM_FIELD, BG_FOREST},
    /*  47 */ {u"魔王城　１Ｆ", 14, P_DEVL, SE_BGM_CASTLE, BG_DUNGEON},
    /*  48 */ {u"魔王城　Ｂ１", 14, P_DEVL, SE_BGM_CASTLE, BG_DUNGEON},
    /*  49 */ {u"魔王城　Ｂ２", 14, P_DEVL, SE_BGM_CASTLE, BG_DUNGEON},
    /*  50 */ {u"魔王城　Ｂ５", 14, P_DEVL, SE_BGM_CASTLE, BG_DUNGEON},
    /*  51 */ {u"狼の洞窟　第２層", 1, P_WOLF, SE_BGM_CAVE, BG_CAVE},
    /*  52 */ {u"山脈の洞窟　第２層", 2, P_MTCV, SE_BGM_CAVE, BG_CAVE},
    /*  53 */ {u"山脈の洞窟　第６層", 2, P_MTCV, SE_BGM_CAVE, BG_CAVE},
    /*  54 */ {u"冒険者の塔　４Ｆ", 1, P_ADTW, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  55 */ {u"クレモン下水路　第１層", 1, P_CLER, SE_BGM_DUNGEON, BG_WATERWAY},
    /*  56 */ {u"毒々の森　２層", 4, P_PISN, SE_BGM_FIELD, BG_FOREST},
    /*  57 */ {u"毒々の森　３層", 4, P_PISN, SE_BGM_FIELD, BG_FOREST},
    /*  58 */ {u"毒々の森　４層", 4, P_PISN, SE_BGM_FIELD, BG_FOREST},
    /*  59 */ {u"冒険者の迷宮", 11, P_LABY, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  60 */ {u"素材の迷宮", 5, P_LABY, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  61 */ {u"炎蛇の迷宮", 5, P_LABY, SE_BGM_DUNGEON, BG_FIRE},
    /*  62 */ {u"剣豪の迷宮", 5, P_LABY, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  63 */ {u"壷庵の迷宮", 5, P_LABY, SE_BGM_CAVE, BG_CAVE},
    /*  64 */ {u"聖剣の迷宮", 5, P_LABY, SE_BGM_CAVE, BG_CAVE},
    /*  65 */ {u"絶望の迷宮　第１層", 5, P_LABY, SE_BGM_CASTLE, BG_CAVE},
    /*  66 */ {u"炎の塔　４Ｆ", 6, P_FIRE, SE_BGM_CASTLE, BG_FIRE},
    /*  67 */ {u"炎の塔　５Ｆ", 6, P_FIRE, SE_BGM_CASTLE, BG_FIRE},
    /*  68 */ {u"炎の塔　６Ｆ", 6, P_FIRE, SE_BGM_CASTLE, BG_FIRE},
    /*  69 */ {u"冒険者の迷宮　Ｂ２", 11, P_LABY, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  70 */ {u"未使用", 10, 0, SE_BGM_BATTLE, BG_DUNGEON},
    /*  71 */ {u"世界の塔　１Ｆ", 120, P_WOLD, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  72 */ {u"世界の塔　２Ｆ", 120, P_WOLD, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  73 */ {u"世界の塔　３Ｆ", 120, P_WOLD, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  74 */ {u"世界の塔　４Ｆ", 120, P_WOLD, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  75 */ {u"世界の塔　５Ｆ", 120, P_WOLD, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  76 */ {u"世界の塔　６Ｆ", 121, P_WOLD, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  77 */ {u"世界の塔　７Ｆ", 121, P_WOLD, SE_BGM_DUNGEON, BG_WATERWAY},
    /*  78 */ {u"世界の塔　８Ｆ", 121, P_WOLD, SE_BGM_DUNGEON, BG_ICE},
    /*  79 */ {u"世界の塔　９Ｆ", 121, P_WOLD, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  80 */ {u"世界の塔　１０Ｆ", 121, P_WOLD, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  81 */ {u"世界の塔　１１Ｆ", 121, P_WOLD, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  82 */ {u"海の城　１Ｆ", 13, P_SCSL, SE_BGM_CASTLE, BG_WATERWAY},
    /*  83 */ {u"海の城　Ｂ１", 13, P_SCSL, SE_BGM_CASTLE, BG_WATERWAY},
    /*  84 */ {u"海の城　Ｂ２", 13, P_SCSL, SE_BGM_CASTLE, BG_WATERWAY},
    /*  85 */ {u"海の城　Ｂ３", 13, P_SCSL, SE_BGM_CASTLE, BG_WATERWAY},
    /*  86 */ {u"海の城　Ｂ４", 13, P_SCSL, SE_BGM_CASTLE, BG_WATERWAY},
    /*  87 */ {u"海の城　２Ｆ", 13, P_SCSL, SE_BGM_CASTLE, BG_WATERWAY},
    /*  88 */ {u"海の城　３Ｆ", 13, P_SCSL, SE_BGM_CASTLE, BG_WATERWAY},
    /*  89 */ {u"海の城　５Ｆ", 13, P_SCSL, SE_BGM_CASTLE, BG_WATERWAY},
    /*  90 */ {u"海の城　６Ｆ", 13, P_SCSL, SE_BGM_CASTLE, BG_WATERWAY},
    /*  91 */ {u"海の城　７Ｆ", 13, P_SCSL, SE_BGM_CASTLE, BG_WATERWAY},
    /*  92 */ {u"人魚の塔　４Ｆ", 2, P_MANA, SE_BGM_DUNGEON, BG_WATERWAY},
    /*  93 */ {u"風の祠　第６層", 3, P_MALM, SE_BGM_CAVE, BG_CAVE},
    /*  94 */ {u"盗賊の塔　７Ｆ", 4, P_KEYT, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  95 */ {u"デメル下水路　第２層", 1, P_DEML, SE_BGM_DUNGEON, BG_WATERWAY},
    /*  96 */ {u"メロンの祠", 10, P_MELN, SE_BGM_DUNGEON, BG_WATERWAY},
    /*  97 */ {u"コイン城倉庫　Ｂ１", 10, P_COIN, SE_BGM_DUNGEON, BG_DUNGEON},
    /*  98 */ {u"鉄壁の迷宮　第１層", 8, P_DANG, SE_BGM_DUNGEON, BG_FIRE},
    /*  99 */ {u"山脈の洞窟　第３層", 2, P_MTCV, SE_BGM_CAVE, BG_CAVE},
    /* 100 */ {u"すいかの祠　第４層", 3, P_QUIL, SE_BGM_DUNGEON, BG_WATERWAY},
    /* 101 */ {u"冒険者の塔　３Ｆ", 1, P_ADTW, SE_BGM_DUNGEON, BG_DUNGEON},
    /* 102 */ {u"クレモン下水路　第２層", 1, P_CLER, SE_BGM_DUNGEON, BG_WATERWAY},
    /* 103 */ {u"山脈の洞窟　第５層", 2, P_MTCV, SE_BGM_CAVE, BG_CAVE},
    /* 104 */ {u"人魚の塔　５Ｆ", 2, P_MANA, SE_BGM_DUNGEON, BG_WATERWAY},
    /* 105 */ {u"魔剣の祠", 2, 195, SE_BGM_CAVE, BG_CAVE},
    /* 106 */ {u"コイン城倉庫　Ｂ２", 10, P_COIN, SE_BGM_DUNGEON, BG_DUNGEON},
    /* 107 */ {u"鉄壁の迷宮　第２層", 8, P_DANG, SE_BGM_DUNGEON, BG_FIRE},
    /* 108 */ {u"鉄壁の迷宮　第３層", 8, P_DANG, SE_BGM_DUNGEON, BG_FIRE},
    /* 109 */ {u"迷いの森　第３層", 9, P_WOOD, SE_BGM_FIELD, BG_FOREST},
    /* 110 */ {u"迷いの森　第５層", 10, P_WOOD, SE_BGM_FIELD, BG_FOREST},
    /* 111 */ {u"風の祠　第３層", 3, P_MALM, SE_BGM_CAVE, BG_CAVE},
    /* 112 */ {u"魔王城　２Ｆ", 14, P_DEVL, SE_BGM_CASTLE, BG_DUNGEON},
    /* 113 */ {u"迷いの森　地下倉庫", 10, P_WOOD, SE_BGM_DUNGEON, BG_WATERWAY},
    /* 114 */ {u"雷帝の洞窟　Ｂ４", 6, P_THUN, SE_BGM_CAVE, BG_CAVE},
    /* 115 */ {u"雷帝の洞窟　Ｂ５", 6, P_THUN, SE_BGM_CAVE, BG_CAVE},
    /* 116 */ {u"風の祠　第７層", 3, P_MALM, SE_BGM_CAVE, BG_CAVE},
    /* 117 */ {u"雷帝の洞窟Ｂ６", 6, P_THUN, SE_BGM_CAVE, BG_CAVE},
    /* 118 */ {u"凍結の迷宮", 5, P_LABY, SE_BGM_DUNGEON, BG_ICE},
    /* 119 */ {u"魔王城　３Ｆ", 14, P_DEVL, SE_BGM_CASTLE, BG_ICE},
    /* 120 */ {u"魔王城　４Ｆ", 14, P_DEVL, SE_BGM_CASTLE, BG_ICE},
    /* 121 */ {u"魔王城　８Ｆ", 15, P_DEVL, SE_BGM_CASTLE, BG_DUNGEON},
    /* 122 */ {u"人魚の里", 10, 200, SE_BGM_FIELD, BG_FOREST},
    /* 123 */ {u"キノコの洞窟　第１層", 8, P_ROYC, SE_BGM_CAVE, BG_CAVE},
    /* 124 */ {u"キノコの洞窟　第２層", 8, P_ROYC, SE_BGM_CAVE, BG_CAVE},
    /* 125 */ {u"キノコの洞窟　第３層", 8, P_ROYC, SE_BGM_CAVE, BG_CAVE},
    /* 126 */ {u"キノコの洞窟　第４層", 8, P_ROYC, SE_BGM_CAVE, BG_CAVE},
    /* 127 */ {u"キノコの洞窟　第５層", 8, P_ROYC, SE_BGM_CAVE, BG_CAVE},
    /* 128 */ {u"山脈の洞窟　第４層", 2, P_MTCV, SE_BGM_CAVE, BG_CAVE},
    /* 129 */ {u"クレモン下水路　第３層", 1, P_CLER, SE_BGM_DUNGEON, BG_WATERWAY},
    /* 130 */ {u"クレモン下水街", 1, P_CLER, SE_BGM_DUNGEON, BG_WATERWAY},
    /* 131 */ {u"クレモン下水路　第５層", 1, P_CLER, SE_BGM_DUNGEON, BG_WATERWAY},
    /* 132 */ {u"すいかの祠　第２層", 3, P_QUIL, SE_BGM_DUNGEON, BG_WATERWAY},
    /* 133 */ {u"魔王城　９Ｆ", 15, P_DEVL, SE_BGM_CASTLE, BG_DUNGEON},
    /* 134 */ {u"魔王城　１０Ｆ", 15, P_DEVL, SE_BGM_CASTLE, BG_DUNGEON},
    /* 135 */ {u"魔王城　１１Ｆ", 15, P_DEVL, SE_BGM_CASTLE, BG_DUNGEON},
    /* 136 */ {u"海の城　４Ｆ", 13, P_SCSL, SE_BGM_CASTLE, BG_WATERWAY},
    /* 137 */ {u"魔王城　Ｂ４", 14, P_DEVL, SE_BGM_CASTLE, BG_DUNGEON},
    /* 138 */ {u"魔王城　１２Ｆ", 15, P_DEVL, SE_BGM_CASTLE, BG_DUNGEON},
    /* 139 */ {u"魔王城　５Ｆ", 14, P_DEVL, SE_BGM_CASTLE, BG_DUNGEON},
    /* 140 */ {u"魔王城　１３Ｆ", 15, P_DEVL, SE_BGM_CASTLE, BG_DUNGEON},
    /* 141 */ {u"魔王城　１４Ｆ", 15, P_DEVL, SE_BGM_CASTLE, BG_DUNGEON},
    /* 142 */ {u"魔王城　６Ｆ", 14, P_DEVL, SE_BGM_CASTLE, BG_FOREST},
    /* 143 */ {u"魔王城　７Ｆ", 15, P_DEVL, SE_BGM_CASTLE, BG_FOREST},
    /* 144 */ {u"魔王城　１５Ｆ", 15, P_DEVL, SE_BGM_CASTLE, BG_CAVE},
    /* 145 */ {u"魔王城　１６Ｆ", 15, P_DEVL, SE_BGM_CASTLE, BG_CAVE},
    /* 146 */ {u"魔王城　１７Ｆ", 15, P_DEVL, SE_BGM_CASTLE, BG_DUNGEON},
    /* 147 */ {u"魔王城　１８Ｆ", 15, P_DEVL, SE_BGM_CASTLE, BG_DUNGEON},
    /* 148 */ {u"クレモン下水路　第６層", 1, P_CLER, SE_BGM_DUNGEON, BG_WATERWAY},
    /* 149 */ {u"盗賊の塔　Ｂ１", 4, P_KEYT, SE_BGM_DUNGEON, BG_DUNGEON},
    /* 150 */ {u"冒険者の塔　５Ｆ", 1, P_ADTW, SE_BGM_DUNGEON, BG_DUNGEON},
    /* 151 */ {u"詩人の島", 10, 212, SE_BGM_FIELD, BG_FOREST},
    /* 152 */ {u"盗賊の塔　６Ｆ", 4, P_KEYT, SE_BGM_DUNGEON, BG_DUNGEON},
    /* 153 */ {u"", 0, 0, SE_BGM_STAFF, BG_FOREST},
    /* 154 */ {u"魔王城　Ｂ３", 14, P_DEVL, SE_BGM_CASTLE, BG_DUNGEON},
    /* 155 */ {u"絶望の迷宮　第２層", 5, P_LABY, SE_BGM_CASTLE, BG_CAVE},
    /* 156 */ {u"風の祠　第８層", 3, P_MALM, SE_BGM_CAVE, BG_CAVE},
    /* 157 */ {u"鉄巨人の倉庫", 10, P_IRON, SE_BGM_DUNGEON, BG_WATERWAY},
}};
// clang-format on

namespace {

// The one place where a map number is checked, so the getters below can take any int. A number
// outside the table falls back to row 0, the world map: -1 and 158 both give row 0, while 157
// gives 鉄巨人の倉庫. The row number is the map's identity, so a new map belongs at the end, with the
// array size raised to match. Numbers do not follow the floors either: 狼の洞窟 has its third layer at
// 34 and its second at 51, so a neighbouring floor cannot be found by adding one.
const MapParam& Row(int map) {
    // std::ssize gives a signed size, so the int is compared without a signed and unsigned mix.
    // The reference leads into the constant table, not to a temporary, and stays valid after the
    // call.
    return MAP_PARAM[map >= 0 && map < std::ssize(MAP_PARAM) ? map : 0];
}

}  // namespace

// The view refers to text that lives as long as the table, so it may be kept without a copy. It
// can be empty: map 153 has no name, and a caller that lays out a title must cope with zero
// length. Because of the fallback in Row, an unknown map reads ワールドマップ rather than an empty
// string, so an empty result does not mean a bad number. The floor is part of the text and is not
// stored separately.
std::u16string_view GetPlace(int map) {
    return Row(map).place;
}

// Maps share script files, and the split does not follow the place. 世界の塔 uses 120 up to the fifth
// floor and 121 from the sixth, and さる魔城 uses 7 for maps 35 to 41 but 8 for 42 to 44. Nor does it
// follow the world-map point: map 33 shares P_MTCV with 山脈の洞窟 yet has file 3 instead of 2. The
// file must therefore be read from the map's own row. File 0 stands at the world map and at map
// 153, and is also the answer for a number out of range.
int GetEventFile(int map) {
    return Row(map).eventFile;
}

// The result is a point number of PointTable. The plain numbers in the table show the link: 195,
// 200 and 212 are the points 魔剣の祠, 人魚の里 and 詩人の島 there, so renumbering points means changing these
// rows too. Many maps share a point, as the mazes at P_LABY do, so a point does not lead back to
// one map. Maps 0, 70 and 153 hold 0, which is also the number of a real point, オーボンの村; the result
// alone cannot tell the two cases apart.
int GetPos(int map) {
    return Row(map).pos;
}

// Music is chosen for each map, not for the whole place, so it can change between floors. In 風の祠
// the first layer has SE_BGM_CAVE, the second SE_BGM_FIELD and the third SE_BGM_CAVE again. A
// caller that wants the tune to run on across a change of map has to compare the old and new
// results. An out-of-range map gives SE_BGM_FIELD from row 0.
int GetBGM(int map) {
    return Row(map).bgm;
}

// The background is independent of the music: 魔王城 keeps SE_BGM_CASTLE on all its floors but shows
// BG_ICE on the third and fourth, BG_FOREST on the sixth and seventh and BG_CAVE on the fifteenth
// and sixteenth. PointTable has a function of the same name that takes a world-map point and
// answers with Def::IMG_BG_ constants. A map number passed there, or a point number here, still
// compiles and picks an unrelated row.
int GetBG(int map) {
    return Row(map).bg;
}

}  // namespace UTF8
