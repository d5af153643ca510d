#pragma once

// The catalogue of items, with the synthesis recipes and the lottery's prizes. `id` is a row (Item::) and is not
// tested.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/GAME.h"
#include "data/Item.h"

namespace ItemTable {

// Columns for GetPrm.
inline constexpr int PTR_KIND = 1;
inline constexpr int PTR_EQUIP = 2;
inline constexpr int PTR_HP = 3;
inline constexpr int PTR_STR = 4;
inline constexpr int PTR_DEF = 5;
inline constexpr int PTR_AGI = 6;
inline constexpr int PTR_GOLD = 7;
inline constexpr int PTR_ABI = 8;
inline constexpr int PTR_USE = 9;
inline constexpr int PTR_FLAG = 11;

// The stat columns, in the order of CBtlParam's stats.
inline constexpr std::array PRM_LIST{PTR_HP, PTR_STR, PTR_DEF, PTR_AGI};

inline constexpr int F_TW = 1;  // worth a tweet
inline constexpr int F_PS = 2;  // a power stone

// Equip masks. Bit (stat row - 1) admits a party member.
inline constexpr int E_DAG = 18;
inline constexpr int E_ROD = 2825;
inline constexpr int E_SCY = 4;
inline constexpr int E_FSH = 64;
inline constexpr int E_ROB = 317;
inline constexpr int E_BSE = 2879;
inline constexpr int E_SRU = 829;
inline constexpr int E_ARM = 3586;
inline constexpr int E_SCL = 64;
inline constexpr int E_SNK = 32;
inline constexpr int E_DNG = 128;
// These admit whoever has learned to handle magic swords, magic stones, dragon eyes or the harp.
inline constexpr int E_SWD = 8192;
inline constexpr int E_STN = 16384;
inline constexpr int E_EYE = 32768;
inline constexpr int E_MIC = 65536;

// In place of a mask, some jewels name a rule of ItemLib::CheckEsEquip.
inline constexpr int EQ_DOLE = -1;
inline constexpr int EQ_MAG5 = -2;
inline constexpr int EQ_NINJ = -3;
inline constexpr int EQ_BRAV = -4;
inline constexpr int EQ_STAR = -5;
inline constexpr int EQ_LIGT = -6;
inline constexpr int EQ_FUSU = -7;

struct Row {
    std::u16string_view name{};
    int kind = GAME::IK_NON;
    int equip = 0;
    int hp = 0;  // of things to use, the HP or AP given; of equipment, a step of the HP table
    int str = 0;
    int def = 0;
    int agi = 0;
    int gold = 0;  // 0: cannot be sold
    int ability = 0;
    int use = GAME::ITEMUSE_NONE;
    int flags = 0;
    std::u16string_view help{};  // empty: the stats are shown in its place
    std::u16string_view who{};   // of jewels: who can absorb it
};

const Row& Get(int id);
std::u16string GetName(int id);
// One column. PTR_HP of equipment gives the bonus to maximum HP, not the step.
int GetPrm(int id, int column);
int GetHP_Base(int id);
int GetHP_Add(int id);
int GetGold(int id);
int GetSellGold(int id);
int GetAbi(int id);
// The equipment slot, or GAME::EQ_NONE.
int GetEquipPos(int id);
// The item's kind as a GAME::IKF_ mask.
int GetKindFlag(int id);
bool IsEquip(int id);
bool IsMaga(int id);
bool IsUse(int id);
bool IsTweet(int id);
bool IsPowerStone(int id);
std::u16string GetMagaUseHelp(int id);
// The help of the power stone whose ability has this magic-stone kind.
std::u16string GetPowStoneHelp(int kind);

// One number by which equipment of a kind is ranked.
int GetDefPrm(int id);
// A GAME::ITEM_CMP_ result.
int CompEquip(int equipped, int candidate);

// List lines. All but the first show the count held, and are defined in player/.
std::u16string GetName_Buy(int id);
std::u16string GetName_Use(int id);
std::u16string GetName_Sell(int id);
std::u16string GetName_Equip(int id, int equipped);

// Synthesis

struct Material {
    int item = Item::NONE;
    int count = 0;
};

struct Recipe {
    int product = Item::NONE;
    std::array<Material, 4> materials{};  // unused places, at the end, are empty
};

extern const std::array<Recipe, 28> COMP_TABLE1;  // always on offer
extern const std::array<Recipe, 10> COMP_TABLE2;  // on offer while the party owns the first material

// The recipes now on offer; `row` is a place in that list, valid until it is next built. Defined in player/.
const std::vector<Recipe>& CreateCompList();
// The product's row, or -1.
int GetCompList(int product);
int GetCompLength(int row);
int GetCompMaterial(int row, int n);
int GetCompCount(int row, int n);
bool CheckMaterial(int product);
std::u16string GetName_Comp(int product);

// The lottery

// The prizes by rank, best first.
inline constexpr std::array LOT_ITEM{Item::SKILL_RING, Item::WIND_DRAGON_EYE, Item::SWIFT_FANG,
                                     Item::GUARD_FANG, Item::STAR_TEAR,       Item::STRAWBERRY};

// Pairs of rank and weight. The two best prizes never come by chance.
inline constexpr std::array LOT_TABLE{2, 50, 3, 50, 4, 200, 5, 750};

struct FixedDraw {
    int draw = 0;
    int rank = 0;
};

inline constexpr std::array<FixedDraw, 10> LOT_FIX_TABLE{
    {{8, 3}, {16, 2}, {24, 3}, {32, 2}, {35, 1}, {40, 3}, {48, 2}, {55, 0}, {100, 1}, {150, 0}}};

// Counts a draw in the slot and returns the rank it wins. Defined in player/.
int DrawLot();

}  // namespace ItemTable
