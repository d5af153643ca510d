/*
 * Answers questions about an item from the catalogue row that Get returns for its id: single
 * columns, the slot it fits, its prices, and how it compares with what is worn. A row's hp is an
 * amount for things to use but an index into HP_TABLE for equipment, so GetHP_Base and GetHP_Add
 * are not interchangeable. CompEquip rests on the score from GetDefPrm and weighs abilities apart
 * from it.
 */
#include "data/ItemTable.h"

#include "base/StrLib.h"
#include "data/AbiTable.h"

namespace ItemTable {
namespace {

// The bonus to maximum HP of each HP step.
constexpr std::array HP_TABLE{0,   20,  40,  50,  70,  100, 130,  150,  200,  300,
                              400, 500, 600, 700, 800, 900, 1000, 1200, 1500, 2000};

}  // namespace

std::u16string GetName(int id) {
    return std::u16string(Get(id).name);
}

int GetPrm(int id, int column) {
    const Row& row = Get(id);
    switch (column) {
        case PTR_KIND: return row.kind;
        case PTR_EQUIP: return row.equip;
        // The kind decides how hp is read. For IK_CON and IK_USE it is the amount itself, which
        // may lie past the 20 entries of HP_TABLE; for other kinds it is a step, so 5 gives 100.
        case PTR_HP: return row.kind == GAME::IK_CON || row.kind == GAME::IK_USE ? GetHP_Base(id) : GetHP_Add(id);
        case PTR_STR: return row.str;
        case PTR_DEF: return row.def;
        case PTR_AGI: return row.agi;
        case PTR_GOLD: return row.gold;
        case PTR_ABI: return row.ability;
        case PTR_USE: return row.use;
        case PTR_FLAG: return row.flags;
        default: return 0;
    }
}

int GetHP_Base(int id) {
    return Get(id).hp;
}

int GetHP_Add(int id) {
    return HP_TABLE[Get(id).hp];
}

int GetGold(int id) {
    return Get(id).gold;
}

int GetSellGold(int id) {
    // Integer division drops the odd coin: a price of 25 sells for 12.
    return GetGold(id) / 2;
}

int GetAbi(int id) {
    return Get(id).ability;
}

int GetEquipPos(int id) {
    switch (Get(id).kind) {
        case GAME::IK_WPN: return GAME::EQ_WEAPON;
        case GAME::IK_ARM: return GAME::EQ_ARMOR;
        case GAME::IK_RNG: return GAME::EQ_RING;
        case GAME::IK_ACC: return GAME::EQ_ACCESSORY;
        default: return GAME::EQ_NONE;
    }
}

int GetKindFlag(int id) {
    return 1 << Get(id).kind;
}

bool IsEquip(int id) {
    return GetEquipPos(id) != GAME::EQ_NONE;
}

bool IsMaga(int id) {
    return Get(id).kind == GAME::IK_MAG;
}

bool IsUse(int id) {
    return Get(id).use != GAME::ITEMUSE_NONE;
}

bool IsTweet(int id) {
    return (Get(id).flags & F_TW) != 0;
}

bool IsPowerStone(int id) {
    return (Get(id).flags & F_PS) != 0;
}

std::u16string GetMagaUseHelp(int id) {
    return std::u16string(Get(id).who);
}

// Scans upward and stops at the first row without F_PS, so the power stones need consecutive ids
// with an unflagged row after the last.
std::u16string GetPowStoneHelp(int kind) {
    // The stones' kinds are not in the order of their items.
    for (int id = GAME::ITEMNO_POWSTONE_START; IsPowerStone(id); ++id) {
        if (AbiTable::GetKind(GetAbi(id)) == kind) return std::u16string(Get(id).help);
    }
    return {};
}

int GetDefPrm(int id) {
    const Row& row = Get(id);
    // The main stat counts a thousandfold. A weapon with hp step 2, str 12, def 1 and agi 3 scores
    // 2 + 12000 + 1 + 3 = 12006.
    const int strWeight = row.kind == GAME::IK_WPN ? 1000 : 1;
    const int defWeight = row.kind == GAME::IK_ARM ? 1000 : 1;
    return row.hp + row.str * strWeight + row.def * defWeight + row.agi;
}

int CompEquip(int equipped, int candidate) {
    if (equipped == Item::NONE) return GAME::ITEM_CMP_UP;
    if (equipped == candidate) return GAME::ITEM_CMP_SAME;

    // An ability cannot be weighed against points: a verdict needs the weaker item to have none.
    const bool losesAbility = GetAbi(equipped) != Ability::NONE;
    const bool gainsAbility = GetAbi(candidate) != Ability::NONE;
    const int gain = GetDefPrm(candidate) - GetDefPrm(equipped);
    // With 5000 worn and 6000 offered the gain is 1000, which is UP if the worn item has no
    // ability and QUESTION if it has one.
    if (gain > 0 && !losesAbility) return GAME::ITEM_CMP_UP;
    if (gain < 0 && !gainsAbility) return GAME::ITEM_CMP_DOWN;
    return losesAbility || gainsAbility ? GAME::ITEM_CMP_QUESTION : GAME::ITEM_CMP_EQUAL;
}

std::u16string GetName_Buy(int id) {
    return StrLib::SetLengthZ(Get(id).name, 6) + StrLib::NumberSpaceZ(GetGold(id), 5);
}

}  // namespace ItemTable
