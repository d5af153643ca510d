/*
 * Describes the world map as a graph of numbered points, each with a position in squares, a look,
 * an enemy number and a few outgoing paths that depend on event flags. Most functions read one
 * field of one point, and the position functions turn squares into pixels. The world wraps at its
 * edges, so distance and direction go through NearestCopy, which picks the copy of a point closest
 * to a reference. Point numbers and slots index the table without a test, so callers must filter
 * out the -1 of an unused path before using it as a point.
 */
#include "data/PointTable.h"

#include <array>
#include <cstdlib>

#include "base/Calc3D.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "data/EventFlag.h"

namespace PointTable {
namespace {

// Battle backgrounds.
constexpr int PL = Def::IMG_BG_PLAIN;
constexpr int FR = Def::IMG_BG_FOREST;
// The background of the sea points, those whose icon is SE or S2.
constexpr int SP = Def::IMG_BG_SHIP;

// The flags that open paths, in the order of the story.
constexpr int F_TR = GAME::FLAG_TRUE;
// Opens the western loop from オーボンの村 through 12, 10 and 6 to デメルの町, with the branch to 狼の洞窟 at 11.
constexpr int F_DM = EventFlag::DEMEL_CLEAR;
// Opens the way east of デメルの町, points 13 to 15, which ends at 15 until the next flag is set.
constexpr int F_AD = EventFlag::DEMEL_EVT_3;
// Opens both branches at 15: through 16 and 17 to 冒険者の塔, and through 19 to 23 to クレモンの町.
constexpr int F_CL = EventFlag::WORLD_BRANCH_1;
// Opens the road from クレモンの町 to the cave at 27 and, beyond the cave, the road from 28 to ノリエットの町.
constexpr int F_CM = EventFlag::CLERMONT_CLEAR;
// Opens the road east from 29 as far as 35, then 人魚の塔 at 39 and the side road from 37 to 魔剣の祠 at
// 195.
constexpr int F_MN = EventFlag::NOLIETTE_1;
// Opens the road from 35 through 40, 213, 41 and 42 to マルメゾンの村.
constexpr int F_MA = EventFlag::NOLIETTE_3;
// Opens the sea and the lands behind it. The sea is entered from the first continent at 12, 30, 35
// and 43.
constexpr int F_SP = EventFlag::SHIP;

// One direction of a link. Walking back needs an entry of its own in the other point's row: 0
// lists 1, and 1 lists 0. A new link therefore takes two entries, normally with the same flag, or
// it can be walked one way only.
struct Path {
    // -1 marks an unused slot. Some rows write it out and the others get it from this default;
    // both mean the same.
    int to = -1;
    // The default is the flag of an open path, so an unused slot also looks open. Test `to` first
    // and the flag second.
    int flag = F_TR;
};

// The rows of DATA are filled by position, so the order of these members is the order of the
// table's columns. Swapping two of the same type, such as x and y, would still compile and would
// misplace the points.
struct Point {
    int icon = PT;
    // Not a key. Names such as 森 and 草原 repeat, and 山脈の洞窟 is both 27 and 28: two mouths of one
    // cave with no path between them, so the world map alone does not lead from one to the other.
    // 迷いの森 is split the same way between 171 and 172.
    std::u16string_view place;
    // In squares, counted from the world's left edge. Linked points may lie at opposite edges: 100
    // at x 139 leads to 101 at x 3.
    int x = 0;
    // In squares from the top edge, and it wraps as x does: 107 at y 0 leads to 108 at y 136.
    int y = 0;
    // Shared by the points of a region: 1 to 4 have 0, SE points have 8 and S2 points have 9. -1
    // marks a point without one, such as the village at 0. It does not follow from the icon, since
    // 120 has 10 and 134 has -1 with the same icon.
    int enemy = -1;
    int background = PL;
    // Places left out of a row become default Paths. A row with more than MAX_CONNECT entries does
    // not compile; point 35 already uses four.
    Path paths[MAX_CONNECT];
};

// Saves and scripts hold these numbers. The order of a point's paths decides between routes of equal length. The
// ground under the points is content/world/worldmap/terrain.txt.
// clang-format off
constexpr std::array<Point, POINT_COUNT> DATA = {{
    /*   0 */ {TN, u"オーボンの村", 19, 55, -1, PL, {{1, F_TR}, {12, F_DM}}},
    /*   1 */ {PT, u"森", 23, 51, 0, FR, {{0, F_TR}, {2, F_TR}}},
    /*   2 */ {PT, u"森", 25, 46, 0, FR, {{1, F_TR}, {3, F_TR}}},
    /*   3 */ {PT, u"森", 23, 41, 0, FR, {{2, F_TR}, {4, F_TR}}},
    /*   4 */ {PT, u"森", 20, 37, 0, FR, {{3, F_TR}, {5, F_TR}}},
    /*   5 */ {TN, u"デメルの町", 16, 33, -1, PL, {{4, F_TR}, {6, F_DM}, {13, F_AD}}},
    /*   6 */ {PT, u"草原", 11, 35, 1, PL, {{5, F_DM}, {7, F_DM}}},
    /*   7 */ {PT, u"草原", 7, 39, 1, PL, {{6, F_DM}, {8, F_DM}}},
    /*   8 */ {PT, u"草原", 7, 44, 1, PL, {{7, F_DM}, {9, F_DM}}},
    /*   9 */ {PT, u"草原", 10, 49, 1, PL, {{8, F_DM}, {10, F_DM}}},
    /*  10 */ {PT, u"草原", 11, 54, 1, PL, {{9, F_DM}, {11, F_DM}, {12, F_DM}}},
    /*  11 */ {DN, u"狼の洞窟", 6, 54, -1, PL, {{10, F_DM}, {-1, F_DM}}},
    /*  12 */ {PT, u"草原", 15, 58, 1, PL, {{0, F_DM}, {10, F_DM}, {53, F_SP}}},
    /*  13 */ {PT, u"草原", 20, 29, 2, PL, {{5, F_AD}, {14, F_AD}}},
    /*  14 */ {PT, u"草原", 24, 26, 2, PL, {{13, F_AD}, {15, F_AD}}},
    /*  15 */ {PT, u"草原", 29, 24, 2, PL, {{16, F_CL}, {14, F_AD}, {19, F_CL}}},
    /*  16 */ {PT, u"草原", 26, 20, 2, PL, {{15, F_CL}, {17, F_CL}}},
    /*  17 */ {PT, u"草原", 22, 18, 2, PL, {{16, F_CL}, {18, F_CL}}},
    /*  18 */ {TW, u"冒険者の塔", 23, 13, -1, PL, {{17, F_CL}, {-1, F_CL}}},
    /*  19 */ {PT, u"草原", 34, 21, 3, PL, {{15, F_CL}, {20, F_CL}}},
    /*  20 */ {PT, u"森", 31, 17, 3, FR, {{19, F_CL}, {21, F_CL}}},
    /*  21 */ {PT, u"森", 32, 12, 3, FR, {{20, F_CL}, {22, F_CL}}},
    /*  22 */ {PT, u"森", 36, 9, 3, FR, {{21, F_CL}, {23, F_CL}}},
    /*  23 */ {PT, u"森", 41, 9, 3, FR, {{22, F_CL}, {24, F_CL}}},
    /*  24 */ {TN, u"クレモンの町", 42, 14, -1, PL, {{23, F_CL}, {25, F_CM}}},
    /*  25 */ {PT, u"草原", 40, 19, 4, PL, {{24, F_CM}, {26, F_CM}}},
    /*  26 */ {PT, u"草原", 41, 24, 4, PL, {{25, F_CM}, {27, F_CM}}},
    /*  27 */ {DN, u"山脈の洞窟", 41, 29, -1, PL, {{26, F_CM}}},
    /*  28 */ {DN, u"山脈の洞窟", 46, 32, -1, PL, {{29, F_CM}}},
    /*  29 */ {PT, u"草原", 51, 36, 5, PL, {{28, F_CM}, {30, F_CM}, {31, F_MN}}},
    /*  30 */ {CS, u"ノリエットの町", 51, 41, -1, PL, {{29, F_CM}, {63, F_SP}}},
    /*  31 */ {PT, u"草原", 56, 34, 6, PL, {{29, F_MN}, {32, F_MN}}},
    /*  32 */ {PT, u"草原", 61, 35, 6, PL, {{31, F_MN}, {33, F_MN}}},
    /*  33 */ {PT, u"草原", 65, 32, 6, PL, {{32, F_MN}, {34, F_MN}}},
    /*  34 */ {PT, u"草原", 69, 28, 6, PL, {{33, F_MN}, {35, F_MN}}},
    /*  35 */ {PT, u"草原", 73, 23, 6, PL, {{36, F_MN}, {34, F_MN}, {40, F_MA}, {180, F_SP}}},
    /*  36 */ {PT, u"草原", 68, 21, 6, PL, {{35, F_MN}, {37, F_MN}}},
    /*  37 */ {PT, u"森", 63, 19, 6, FR, {{36, F_MN}, {38, F_MN}, {193, F_MN}}},
    /*  38 */ {PT, u"森", 59, 23, 6, FR, {{37, F_MN}, {39, F_MN}}},
    /*  39 */ {TW, u"人魚の塔", 54, 20, -1, PL, {{38, F_MN}}},
    /*  40 */ {PT, u"草原", 77, 19, 7, PL, {{35, F_MA}, {213, F_MA}}},
    /*  41 */ {PT, u"草原", 87, 18, 7, PL, {{42, F_MA}, {213, F_MA}}},
    /*  42 */ {PT, u"草原", 90, 14, 7, PL, {{41, F_MA}, {43, F_MA}}},
    /*  43 */ {TN, u"マルメゾンの村", 90, 9, -1, PL, {{42, F_MA}, {44, F_SP}}},
    /*  44 */ {SE, u"海（弱）", 91, 4, 8, SP, {{43, F_SP}, {45, F_SP}, {203, F_SP}}},
    /*  45 */ {SE, u"海（弱）", 86, 1, 8, SP, {{44, F_SP}, {46, F_SP}}},
    /*  46 */ {SE, u"海（弱）", 81, 2, 8, SP, {{45, F_SP}, {47, F_SP}}},
    /*  47 */ {SE, u"海（弱）", 76, 1, 8, SP, {{46, F_SP}, {48, F_SP}}},
    /*  48 */ {SE, u"海（弱）", 71, 3, 8, SP, {{47, F_SP}, {49, F_SP}}},
    /*  49 */ {SE, u"海（弱）", 66, 6, 8, SP, {{48, F_SP}, {50, F_SP}}},
    /*  50 */ {SE, u"海（弱）", 61, 3, 8, SP, {{49, F_SP}, {51, F_SP}}},
    /*  51 */ {SE, u"海（弱）", 56, 5, 8, SP, {{50, F_SP}, {52, F_SP}}},
    /*  52 */ {TN, u"キルフェボンの町", 56, 10, -1, PL, {{51, F_SP}, {-1, F_SP}}},
    /*  53 */ {SE, u"海（弱）", 18, 63, 8, SP, {{12, F_SP}, {54, F_SP}}},
    /*  54 */ {SE, u"海（弱）", 23, 65, 8, SP, {{53, F_SP}, {55, F_SP}}},
    /*  55 */ {SE, u"海（弱）", 28, 63, 8, SP, {{54, F_SP}, {56, F_SP}}},
    /*  56 */ {SE, u"海（弱）", 33, 61, 8, SP, {{55, F_SP}, {57, F_SP}}},
    /*  57 */ {SE, u"海（弱）", 38, 58, 8, SP, {{56, F_SP}, {58, F_SP}, {151, F_SP}}},
    /*  58 */ {SE, u"海（弱）", 43, 56, 8, SP, {{57, F_SP}, {59, F_SP}, {138, F_SP}}},
    /*  59 */ {SE, u"海（弱）", 48, 54, 8, SP, {{58, F_SP}, {60, F_SP}}},
    /*  60 */ {SE, u"海（弱）", 53, 51, 8, SP, {{59, F_SP}, {61, F_SP}, {63, F_SP}}},
    /*  61 */ {SE, u"海（弱）", 58, 51, 8, SP, {{60, F_SP}, {62, F_SP}}},
    /*  62 */ {SE, u"海（弱）", 63, 50, 8, SP, {{61, F_SP}, {64, F_SP}, {67, F_SP}}},
    /*  63 */ {SE, u"海（弱）", 54, 46, 8, SP, {{30, F_SP}, {60, F_SP}}},
    /*  64 */ {SE, u"海（弱）", 68, 47, 8, SP, {{62, F_SP}, {65, F_SP}}},
    /*  65 */ {SE, u"海（弱）", 73, 44, 8, SP, {{64, F_SP}, {66, F_SP}, {183, F_SP}}},
    /*  66 */ {SE, u"海（弱）", 78, 45, 8, SP, {{65, F_SP}, {70, F_SP}}},
    /*  67 */ {S2, u"海（強）", 62, 55, 9, SP, {{62, F_SP}, {68, F_SP}}},
    /*  68 */ {S2, u"海（強）", 66, 60, 9, SP, {{67, F_SP}, {69, F_SP}}},
    /*  69 */ {CS, u"魔王城", 65, 65, -1, PL, {{68, F_SP}, {-1, F_SP}}},
    /*  70 */ {S2, u"海（強）", 79, 50, 9, SP, {{66, F_SP}, {71, F_SP}}},
    /*  71 */ {S2, u"海（強）", 77, 55, 9, SP, {{70, F_SP}, {72, F_SP}}},
    /*  72 */ {S2, u"海（強）", 81, 60, 9, SP, {{71, F_SP}, {73, F_SP}, {156, F_SP}}},
    /*  73 */ {S2, u"海（強）", 86, 58, 9, SP, {{72, F_SP}, {74, F_SP}}},
    /*  74 */ {S2, u"海（強）", 87, 53, 9, SP, {{73, F_SP}, {75, F_SP}}},
    /*  75 */ {S2, u"海（強）", 92, 50, 9, SP, {{74, F_SP}, {76, F_SP}, {210, F_SP}}},
    /*  76 */ {PT, u"森", 98, 49, 10, FR, {{75, F_SP}, {77, F_SP}}},
    /*  77 */ {PT, u"森", 102, 45, 10, FR, {{76, F_SP}, {78, F_SP}}},
    /*  78 */ {PT, u"草原", 106, 48, 10, PL, {{77, F_SP}, {79, F_SP}}},
    /*  79 */ {PT, u"草原", 109, 44, 10, PL, {{78, F_SP}, {80, F_SP}}},
    /*  80 */ {PT, u"草原", 113, 47, 10, PL, {{79, F_SP}, {81, F_SP}}},
    /*  81 */ {PT, u"森", 116, 43, 10, FR, {{80, F_SP}, {82, F_SP}}},
    /*  82 */ {PT, u"森", 121, 44, 10, FR, {{83, F_SP}, {81, F_SP}, {84, F_TR}}},
    /*  83 */ {TN, u"ミコレの村", 123, 49, -1, PL, {{146, F_SP}, {82, F_TR}}},
    /*  84 */ {PT, u"森", 125, 40, 10, FR, {{85, F_SP}, {82, F_SP}}},
    /*  85 */ {PT, u"草原", 126, 35, 10, PL, {{84, F_SP}, {86, F_SP}}},
    /*  86 */ {PT, u"草原", 123, 31, 10, PL, {{85, F_SP}, {87, F_SP}}},
    /*  87 */ {PT, u"草原", 120, 27, 10, PL, {{86, F_SP}, {88, F_SP}}},
    /*  88 */ {PT, u"草原", 116, 24, 10, PL, {{87, F_SP}, {89, F_SP}}},
    /*  89 */ {PT, u"草原", 111, 22, 10, PL, {{88, F_SP}, {90, F_SP}}},
    /*  90 */ {SE, u"海（弱）", 106, 19, 8, SP, {{89, F_SP}, {91, F_SP}}},
    /*  91 */ {SE, u"海（弱）", 103, 15, 8, SP, {{90, F_SP}, {92, F_SP}, {205, F_SP}}},
    /*  92 */ {SE, u"海（弱）", 105, 10, 8, SP, {{91, F_SP}, {93, F_SP}, {204, F_SP}}},
    /*  93 */ {SE, u"海（弱）", 109, 7, 8, SP, {{92, F_SP}, {94, F_SP}}},
    /*  94 */ {SE, u"海（弱）", 114, 6, 8, SP, {{93, F_SP}, {95, F_SP}}},
    /*  95 */ {SE, u"海（弱）", 119, 8, 8, SP, {{94, F_SP}, {96, F_SP}}},
    /*  96 */ {SE, u"海（弱）", 123, 11, 8, SP, {{95, F_SP}, {97, F_SP}}},
    /*  97 */ {SE, u"海（弱）", 127, 14, 8, SP, {{96, F_SP}, {98, F_SP}}},
    /*  98 */ {SE, u"海（弱）", 131, 17, 8, SP, {{97, F_SP}, {99, F_SP}, {214, F_SP}}},
    /*  99 */ {SE, u"海（弱）", 135, 13, 8, SP, {{98, F_SP}, {100, F_SP}}},
    /* 100 */ {SE, u"海（弱）", 139, 14, 8, SP, {{101, F_SP}, {99, F_SP}}},
    /* 101 */ {SE, u"海（弱）", 3, 13, 8, SP, {{102, F_SP}, {100, F_SP}}},
    /* 102 */ {SE, u"海（弱）", 8, 12, 8, SP, {{101, F_SP}, {103, F_SP}, {215, F_SP}}},
    /* 103 */ {SE, u"海（弱）", 10, 7, 8, SP, {{102, F_SP}, {104, F_SP}, {105, F_SP}}},
    /* 104 */ {TW, u"盗賊の塔", 7, 2, -1, PL, {{103, F_SP}, {-1, F_SP}}},
    /* 105 */ {SE, u"海（弱）", 15, 8, 8, SP, {{103, F_SP}, {106, F_SP}}},
    /* 106 */ {SE, u"海（弱）", 18, 4, 8, SP, {{105, F_SP}, {107, F_SP}}},
    /* 107 */ {SE, u"海（弱）", 15, 0, 8, SP, {{106, F_SP}, {108, F_SP}}},
    /* 108 */ {SE, u"海（弱）", 14, 136, 8, SP, {{107, F_SP}, {109, F_SP}}},
    /* 109 */ {SE, u"海（弱）", 9, 134, 8, SP, {{108, F_SP}, {110, F_SP}}},
    /* 110 */ {SE, u"海（弱）", 4, 131, 8, SP, {{109, F_SP}, {111, F_SP}}},
    /* 111 */ {SE, u"海（弱）", 1, 126, 8, SP, {{110, F_SP}, {112, F_SP}}},
    /* 112 */ {SE, u"海（弱）", 2, 121, 8, SP, {{111, F_SP}, {113, F_SP}}},
    /* 113 */ {PT, u"草原", 5, 116, 10, PL, {{112, F_SP}, {114, F_SP}}},
    /* 114 */ {PT, u"草原", 10, 117, 10, PL, {{113, F_SP}, {115, F_SP}, {201, F_SP}}},
    /* 115 */ {PT, u"草原", 10, 112, 10, PL, {{114, F_SP}, {116, F_SP}}},
    /* 116 */ {PT, u"草原", 7, 107, 10, PL, {{115, F_SP}, {117, F_SP}}},
    /* 117 */ {PT, u"草原", 8, 102, 10, PL, {{116, F_SP}, {118, F_SP}}},
    /* 118 */ {PT, u"森", 13, 100, 10, FR, {{117, F_SP}, {119, F_SP}}},
    /* 119 */ {PT, u"森", 18, 99, 10, FR, {{118, F_SP}, {120, F_SP}, {121, F_SP}}},
    /* 120 */ {WD, u"鉄巨人の里", 16, 94, 10, FR, {{119, F_SP}}},
    /* 121 */ {PT, u"森", 23, 97, 10, FR, {{119, F_SP}, {122, F_SP}}},
    /* 122 */ {PT, u"森", 23, 92, 10, FR, {{121, F_SP}, {123, F_SP}}},
    /* 123 */ {PT, u"森", 27, 89, 10, FR, {{122, F_SP}, {124, F_SP}}},
    /* 124 */ {PT, u"草原", 32, 90, 10, PL, {{123, F_SP}, {125, F_SP}}},
    /* 125 */ {SE, u"海（弱）", 37, 89, 8, SP, {{126, F_SP}, {124, F_SP}, {145, F_SP}}},
    /* 126 */ {SE, u"海（弱）", 38, 84, 8, SP, {{125, F_SP}, {127, F_SP}}},
    /* 127 */ {TN, u"ロイズの村", 33, 80, -1, PL, {{126, F_SP}, {-1, F_SP}}},
    /* 128 */ {SE, u"海（弱）", 49, 93, 8, SP, {{129, F_SP}, {144, F_SP}}},
    /* 129 */ {SE, u"海（弱）", 47, 98, 8, SP, {{128, F_SP}, {130, F_SP}}},
    /* 130 */ {SE, u"海（弱）", 50, 102, 8, SP, {{129, F_SP}, {131, F_SP}, {227, F_SP}}},
    /* 131 */ {SE, u"海（弱）", 46, 106, 8, SP, {{130, F_SP}, {132, F_SP}}},
    /* 132 */ {PT, u"森", 41, 107, 10, FR, {{131, F_SP}, {133, F_SP}}},
    /* 133 */ {PT, u"森", 36, 108, 10, FR, {{132, F_SP}, {134, F_SP}, {135, F_SP}}},
    /* 134 */ {WD, u"毒々の森", 33, 103, -1, FR, {{133, F_SP}, {-1, F_SP}}},
    /* 135 */ {PT, u"森", 30, 110, 10, FR, {{133, F_SP}, {136, F_SP}}},
    /* 136 */ {PT, u"森", 24, 112, 10, FR, {{135, F_SP}, {137, F_SP}}},
    /* 137 */ {TN, u"雷獣研究所", 19, 109, 10, FR, {{136, F_SP}, {-1, F_SP}}},
    /* 138 */ {SE, u"海（弱）", 45, 61, 8, SP, {{58, F_SP}, {139, F_SP}}},
    /* 139 */ {SE, u"海（弱）", 47, 66, 8, SP, {{138, F_SP}, {140, F_SP}}},
    /* 140 */ {SE, u"海（弱）", 45, 71, 8, SP, {{139, F_SP}, {141, F_SP}}},
    /* 141 */ {SE, u"海（弱）", 48, 75, 8, SP, {{140, F_SP}, {142, F_SP}}},
    /* 142 */ {SE, u"海（弱）", 51, 79, 8, SP, {{141, F_SP}, {143, F_SP}}},
    /* 143 */ {SE, u"海（弱）", 50, 84, 8, SP, {{142, F_SP}, {144, F_SP}}},
    /* 144 */ {SE, u"海（弱）", 47, 88, 8, SP, {{128, F_SP}, {143, F_SP}, {145, F_SP}}},
    /* 145 */ {SE, u"海（弱）", 42, 89, 8, SP, {{125, F_SP}, {144, F_SP}, {125, F_TR}}},
    /* 146 */ {SE, u"海（弱）", 120, 54, 8, SP, {{83, F_SP}, {147, F_SP}}},
    /* 147 */ {SE, u"海（弱）", 116, 57, 8, SP, {{146, F_SP}, {148, F_SP}}},
    /* 148 */ {PT, u"草原", 112, 62, 10, PL, {{147, F_SP}, {149, F_SP}}},
    /* 149 */ {PT, u"草原", 107, 64, 10, PL, {{148, F_SP}, {150, F_SP}}},
    /* 150 */ {DN, u"鉄壁の迷宮", 103, 61, -1, PL, {{149, F_SP}, {-1, F_SP}}},
    /* 151 */ {SE, u"海（弱）", 39, 53, 8, SP, {{57, F_SP}, {152, F_SP}}},
    /* 152 */ {SE, u"海（弱）", 35, 50, 8, SP, {{151, F_SP}, {153, F_SP}}},
    /* 153 */ {SE, u"海（弱）", 32, 46, 8, SP, {{152, F_SP}, {154, F_SP}}},
    /* 154 */ {SE, u"海（弱）", 36, 43, 8, SP, {{153, F_SP}, {155, F_SP}}},
    /* 155 */ {CS, u"コイン王の城", 37, 38, -1, PL, {{154, F_SP}, {-1, F_SP}}},
    /* 156 */ {S2, u"海（強）", 80, 65, 9, SP, {{72, F_SP}, {157, F_SP}}},
    /* 157 */ {S2, u"海（強）", 77, 70, 9, SP, {{156, F_SP}, {158, F_SP}}},
    /* 158 */ {S2, u"海（強）", 79, 75, 9, SP, {{157, F_SP}, {159, F_SP}}},
    /* 159 */ {S2, u"海（強）", 82, 80, 9, SP, {{158, F_SP}, {160, F_SP}, {162, F_SP}}},
    /* 160 */ {S2, u"海（強）", 78, 85, 9, SP, {{159, F_SP}, {161, F_SP}}},
    /* 161 */ {TW, u"炎の塔", 79, 90, -1, PL, {{160, F_SP}, {-1, F_SP}}},
    /* 162 */ {S2, u"海（強）", 88, 81, 9, SP, {{159, F_SP}, {163, F_SP}}},
    /* 163 */ {S2, u"海（強）", 93, 84, 9, SP, {{162, F_SP}, {164, F_SP}, {196, F_SP}}},
    /* 164 */ {S2, u"海（強）", 98, 86, 9, SP, {{163, F_SP}, {165, F_SP}}},
    /* 165 */ {S2, u"海（強）", 103, 88, 9, SP, {{164, F_SP}, {166, F_SP}}},
    /* 166 */ {S2, u"海（強）", 108, 86, 9, SP, {{165, F_SP}, {167, F_SP}, {189, F_SP}}},
    /* 167 */ {S2, u"海（強）", 112, 89, 9, SP, {{166, F_SP}, {168, F_SP}}},
    /* 168 */ {S2, u"海（強）", 116, 92, 9, SP, {{167, F_SP}, {169, F_SP}}},
    /* 169 */ {PT, u"草原", 121, 95, 11, PL, {{168, F_SP}, {170, F_SP}}},
    /* 170 */ {PT, u"草原", 126, 96, 11, PL, {{169, F_SP}, {171, F_SP}}},
    /* 171 */ {WD, u"迷いの森", 127, 101, -1, PL, {{170, F_SP}, {-1, F_SP}}},
    /* 172 */ {WD, u"迷いの森", 122, 112, -1, PL, {{173, F_SP}, {-1, F_SP}}},
    /* 173 */ {PT, u"草原", 117, 114, 11, PL, {{172, F_SP}, {174, F_SP}}},
    /* 174 */ {PT, u"草原", 112, 116, 11, PL, {{173, F_SP}, {175, F_SP}}},
    /* 175 */ {PT, u"草原", 108, 119, 11, PL, {{174, F_SP}, {176, F_SP}}},
    /* 176 */ {TN, u"シロタエの町", 103, 118, -1, PL, {{175, F_SP}, {177, F_SP}}},
    /* 177 */ {PT, u"草原", 99, 115, 11, PL, {{176, F_SP}, {178, F_SP}}},
    /* 178 */ {PT, u"草原", 95, 112, 11, PL, {{177, F_SP}, {179, F_SP}}},
    /* 179 */ {TW, u"世界の塔", 92, 108, -1, PL, {{178, F_SP}, {-1, F_SP}}},
    /* 180 */ {SE, u"海（弱）", 78, 27, 8, SP, {{35, F_SP}, {181, F_SP}}},
    /* 181 */ {SE, u"海（弱）", 80, 32, 8, SP, {{180, F_SP}, {182, F_SP}}},
    /* 182 */ {SE, u"海（弱）", 77, 36, 8, SP, {{181, F_SP}, {183, F_SP}}},
    /* 183 */ {SE, u"海（弱）", 76, 40, 8, SP, {{65, F_SP}, {182, F_SP}}},
    /* 184 */ {DN, u"冒険者の迷宮", 88, 41, -1, PL, {{206, F_SP}, {-1, F_SP}}},
    /* 185 */ {S2, u"海（強）", 56, 115, 9, SP, {{186, F_SP}, {226, F_SP}}},
    /* 186 */ {S2, u"海（強）", 55, 120, 9, SP, {{185, F_SP}, {187, F_SP}}},
    /* 187 */ {S2, u"海（強）", 58, 124, 9, SP, {{186, F_SP}, {188, F_SP}}},
    /* 188 */ {CS, u"海の城", 64, 123, -1, PL, {{187, F_SP}, {-1, F_SP}}},
    /* 189 */ {S2, u"海（強）", 112, 82, 9, SP, {{166, F_SP}, {190, F_SP}}},
    /* 190 */ {PT, u"草原", 117, 78, 11, SP, {{189, F_SP}, {191, F_SP}}},
    /* 191 */ {PT, u"草原", 122, 74, 11, SP, {{190, F_SP}, {192, F_SP}}},
    /* 192 */ {DN, u"雷帝の洞窟", 126, 69, -1, SP, {{191, F_SP}}},
    /* 193 */ {PT, u"森", 67, 15, 7, FR, {{37, F_MN}, {194, F_MN}}},
    /* 194 */ {PT, u"森", 72, 12, 7, FR, {{193, F_MN}, {195, F_MN}}},
    /* 195 */ {DN, u"魔剣の祠", 77, 9, -1, SP, {{194, F_MN}}},
    /* 196 */ {S2, u"海（強）", 92, 89, 9, SP, {{163, F_SP}, {197, F_SP}}},
    /* 197 */ {S2, u"海（強）", 88, 93, 9, SP, {{196, F_SP}, {198, F_SP}}},
    /* 198 */ {S2, u"海（強）", 84, 97, 9, SP, {{197, F_SP}, {199, F_SP}}},
    /* 199 */ {S2, u"海（強）", 79, 101, 9, SP, {{198, F_SP}, {200, F_SP}, {229, F_SP}}},
    /* 200 */ {WD, u"人魚の里", 85, 103, -1, PL, {{199, F_SP}}},
    /* 201 */ {CS, u"おさるの惑星", 14, 121, -1, PL, {{114, F_SP}}},
    /* 202 */ {SE, u"海（弱）", 96, 136, 8, SP, {{203, F_SP}, {218, F_SP}}},
    /* 203 */ {SE, u"海（弱）", 97, 1, 8, SP, {{44, F_SP}, {202, F_SP}, {204, F_SP}}},
    /* 204 */ {SE, u"海（弱）", 100, 6, 8, SP, {{92, F_SP}, {203, F_SP}}},
    /* 205 */ {SE, u"海（弱）", 99, 20, 8, SP, {{91, F_SP}, {207, F_SP}}},
    /* 206 */ {SE, u"海（弱）", 94, 40, 8, SP, {{184, F_SP}, {209, F_SP}, {210, F_SP}}},
    /* 207 */ {SE, u"海（弱）", 97, 25, 8, SP, {{205, F_SP}, {208, F_SP}}},
    /* 208 */ {SE, u"海（弱）", 99, 30, 8, SP, {{207, F_SP}, {209, F_SP}, {211, F_SP}}},
    /* 209 */ {SE, u"海（弱）", 96, 35, 8, SP, {{206, F_SP}, {208, F_SP}}},
    /* 210 */ {SE, u"海（弱）", 92, 45, 8, SP, {{75, F_SP}, {206, F_SP}}},
    /* 211 */ {SE, u"海（弱）", 104, 32, 8, SP, {{208, F_SP}, {212, F_SP}}},
    /* 212 */ {WD, u"詩人の島", 110, 34, -1, PL, {{211, F_SP}}},
    /* 213 */ {PT, u"草原", 82, 17, 7, PL, {{40, F_MA}, {41, F_MA}}},
    /* 214 */ {SE, u"海（弱）", 133, 21, 8, SP, {{98, F_SP}, {216, F_SP}, {222, F_SP}}},
    /* 215 */ {SE, u"海（弱）", 7, 17, 8, SP, {{102, F_SP}, {217, F_SP}}},
    /* 216 */ {SE, u"海（弱）", 138, 21, 8, SP, {{214, F_SP}, {217, F_SP}}},
    /* 217 */ {SE, u"海（弱）", 3, 21, 8, SP, {{215, F_SP}, {216, F_SP}}},
    /* 218 */ {SE, u"海（弱）", 91, 135, 8, SP, {{202, F_SP}, {219, F_SP}}},
    /* 219 */ {SE, u"海（弱）", 85, 133, 8, SP, {{218, F_SP}, {220, F_SP}}},
    /* 220 */ {SE, u"海（弱）", 80, 130, 8, SP, {{219, F_SP}, {221, F_SP}}},
    /* 221 */ {SE, u"海（弱）", 76, 126, 8, SP, {{220, F_SP}, {223, F_SP}}},
    /* 222 */ {SE, u"海（弱）", 134, 26, 8, SP, {{214, F_SP}, {230, F_SP}}},
    /* 223 */ {SE, u"海（弱）", 73, 121, 8, SP, {{221, F_SP}, {224, F_SP}}},
    /* 224 */ {SE, u"海（弱）", 70, 116, 8, SP, {{223, F_SP}, {225, F_SP}, {228, F_SP}}},
    /* 225 */ {SE, u"海（弱）", 65, 113, 8, SP, {{224, F_SP}, {226, F_SP}}},
    /* 226 */ {SE, u"海（弱）", 60, 110, 8, SP, {{185, F_SP}, {225, F_SP}, {227, F_SP}}},
    /* 227 */ {SE, u"海（弱）", 55, 106, 8, SP, {{130, F_SP}, {226, F_SP}}},
    /* 228 */ {SE, u"海（弱）", 73, 111, 8, SP, {{224, F_SP}, {229, F_SP}}},
    /* 229 */ {SE, u"海（弱）", 75, 106, 8, SP, {{199, F_SP}, {228, F_SP}}},
    /* 230 */ {DN, u"メロンの祠", 137, 30, -1, PL, {{222, F_SP}}},
}};
// clang-format on

int NearestCopy(int position, int reference) {
    // The wrap length in pixels, the same for both axes, so the world has to be square.
    constexpr int WORLD = WORLD_SQUARES * GAME::MAPCHIP_SIZE;
    // Starting from the unshifted position makes it win a tie, because the comparison below is
    // strict.
    int best = position;
    // One world either way is enough while position and reference are less than a world and a half
    // apart.
    for (const int copy : {position - WORLD, position + WORLD}) {
        // In a world 1000 wide, position 20 seen from 950 is 930 away. The copy at -980 is
        // farther, but the one at 1020 is only 70 away and is taken.
        if (std::abs(copy - reference) < std::abs(best - reference)) best = copy;
    }
    // May be negative or past the far edge, so it is good for drawing and for differences but not
    // as a place within the world.
    return best;
}

}  // namespace

int GetIcon(int point) {
    return DATA[point].icon;
}

// Goes by the icon alone, so a new kind of sea icon has to be added here as well.
bool IsSea(int point) {
    return GetIcon(point) == SE || GetIcon(point) == S2;
}

std::u16string_view GetPlace(int point) {
    return DATA[point].place;
}

// Can be -1, which must be caught before the result is used as an index.
int GetEnemy(int point) {
    return DATA[point].enemy;
}

int GetBG(int point) {
    return DATA[point].background;
}

int GetXSqu(int point) {
    return DATA[point].x;
}

int GetYSqu(int point) {
    return DATA[point].y;
}

int GetXPos(int point) {
    return GetXSqu(point) * GAME::MAPCHIP_SIZE;
}

// The padding lifts the point above its square's top edge, so a point in row 0, such as 107, gets
// a negative y. GetXPos has no such shift, and pixels cannot be turned back into squares by the
// same division on both axes.
int GetYPos(int point) {
    return GetYSqu(point) * GAME::MAPCHIP_SIZE - GAME::MAPCHIP_DRAW_PADDING;
}

// `reference` is a pixel x, such as the view's or another point's, not a point number. The result
// moves by a whole world when the reference crosses to the other side, so it should be asked for
// again after the reference changes.
int GetXPosLoop(int point, int reference) {
    return NearestCopy(GetXPos(point), reference);
}

// Both the point's y and the reference should carry the drawing padding; mixing in a raw square
// position would shift the distance by it.
int GetYPosLoop(int point, int reference) {
    return NearestCopy(GetYPos(point), reference);
}

// The direction of travel in whole degrees. The start serves as the reference for the target, so
// the angle follows the short way over the world's edge: from 100 at x 139, point 101 is taken at
// 3 + WORLD_SQUARES and lies to the right, not far to the left. The padding is in both y values
// and cancels out.
int GetVect(int from, int to) {
    const int x = GetXPos(from);
    const int y = GetYPos(from);
    // The cast cuts off the fraction instead of rounding, so 44.9 becomes 44.
    return static_cast<int>(Calc3D::RADtoDEG(Calc3D::CalcAngle(x, y, GetXPosLoop(to, x), GetYPosLoop(to, y))));
}

// Tests whether a point's square box overlaps the screen-sized view, both given by their top left
// corners in the same pixel space. The comparisons are strict: a box starting exactly at viewX +
// SCR_WIDTH, or ending exactly at viewX, is not drawn, while one pixel of overlap is enough. The
// world's wrap is not handled here, so the box has to be the copy nearest the view, as GetXPosLoop
// and GetYPosLoop give it.
bool IsDraw(int boxX, int boxY, int viewX, int viewY) {
    return boxX < viewX + Def::SCR_WIDTH && viewX < boxX + GAME::MAPPOINT_CHIP_SIZE && boxY < viewY + Def::SCR_HEIGHT &&
           viewY < boxY + GAME::MAPPOINT_CHIP_SIZE;
}

// The point that a slot leads to, or -1 for an unused slot. Slots run from 0 to MAX_CONNECT - 1,
// and in this table the used ones come first, so a loop may stop at the first -1. The answer does
// not say whether the path is open; that takes the flag of the same slot.
int GetConnectPos(int point, int slot) {
    return DATA[point].paths[slot].to;
}

// Returns the number of the flag, not its state. It means something only where GetConnectPos gives
// a point: slot 2 of point 0 is unused and still answers F_TR. At point 5 the three slots answer
// F_TR, F_DM and F_AD, so its exits open one after another.
int GetConnectFlag(int point, int slot) {
    return DATA[point].paths[slot].flag;
}

}  // namespace PointTable
