// The table of battle stats: one row for each party member, guest and monster, with the party's level growth
// and the encyclopedia's descriptions. Only Set checks its row number.
#pragma once

#include <array>
#include <string_view>

#include "data/Stat.h"

class CBChrWork;
class CBtlParam;

namespace CBtlPrm {

struct Row {
    std::u16string_view name;
    int level = 1;
    int hp = 0;
    int str = 0;
    int def = 0;
    int agi = 0;
    int exp = 0;
    int ap = 0;  // what a monster yields, or what a member starts with
    int gold = 0;
    int algo = 0;   // enemy attack pattern, GAME::ENALGO_...
    int item1 = 0;  // common drop, or a member's first weapon
    int item2 = 0;  // rare drop, or a member's first armour
    std::array<int, 9> abilities{};
};

// Indexed by the PLV_ columns: the HP factor in thousandths, then the gains per level in hundredths.
using Growth = std::array<int, 4>;

// Columns, for GetPrm. The name is read with GetName.
inline constexpr int P_NAME = 0;
inline constexpr int P_LV = 1;
inline constexpr int P_HP = 2;
inline constexpr int P_STR = 3;
inline constexpr int P_DEF = 4;
inline constexpr int P_AGI = 5;
inline constexpr int P_LVUP = 6;
inline constexpr int P_EXP = 7;
inline constexpr int P_AP = 8;
inline constexpr int P_GOLD = 9;
inline constexpr int P_ALGO = 10;
inline constexpr int P_ABI1 = 11;
inline constexpr int P_ABI2 = 12;
inline constexpr int P_ABI3 = 13;
inline constexpr int P_ABI4 = 14;
inline constexpr int P_ABI5 = 15;
inline constexpr int P_ABI6 = 16;
inline constexpr int P_ABI7 = 17;
inline constexpr int P_ABI8 = 18;
inline constexpr int P_ABI9 = 19;
inline constexpr int P_ITEM1 = 20;
inline constexpr int P_ITEM2 = 21;

inline constexpr int PLV_HP = 0;
inline constexpr int PLV_STR = 1;
inline constexpr int PLV_DEF = 2;
inline constexpr int PLV_AGI = 3;

// Stat rows in this range belong to party members.
inline constexpr int START_PLAYER_PRM = 1;
inline constexpr int END_PLAYER_PRM = 19;

inline constexpr int BTLPRMNO_BRIS = Stat::Peruka;
inline constexpr int BTLPRMNO_DANGOM = Stat::Dangomu;
inline constexpr int BTLPRMNO_MANE = Stat::Sarumin;
inline constexpr int BTLPRMNO_UNIKO = Stat::Uniko;

extern const std::array<Row, Stat::COUNT> DATA_TABLE;
extern const std::array<Growth, 14> LVUP_TABLE;
// By a member's stat row.
extern const std::array<std::u16string_view, 15> DEFAULT_ACTION_NAME;
extern const std::array<std::u16string_view, 15> DEFAULT_LIMIT_NAME;

// Loads rewards, attack pattern and battle parameters into a work. A row beyond the table loads row 1.
void Set(CBChrWork& work, int stat);
// Loads level and base stats, then adds the row's abilities. With heal: full HP, and no other abilities.
void SetBtl(CBtlParam& param, int stat, bool heal = true);
void SetAbility(CBtlParam& param, int stat);

std::u16string_view GetName(int stat);
// Null for a row that does not grow.
const Growth* GetLVUpPrm(int stat);
int GetPrm(int stat, int column);
// Line 0 to 2 of a monster's description; empty for other rows.
std::u16string_view GetZukanHelp(int stat, int line);

}  // namespace CBtlPrm
