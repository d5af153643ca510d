/*
 * Reads single values out of the battle stat and growth tables.
 */
#include "data/CBtlPrm.h"

namespace CBtlPrm {

std::u16string_view GetName(int stat) {
    return DATA_TABLE[stat].name;
}

const Growth* GetLVUpPrm(int stat) {
    // The growth table covers the first 14 stat rows; from 14 on the answer is null.
    return stat < std::ssize(LVUP_TABLE) ? &LVUP_TABLE[stat] : nullptr;
}

int GetPrm(int stat, int column) {
    const Row& row = DATA_TABLE[stat];
    // Columns 11 to 19 are the abilities, so column 13 reads abilities[2].
    if (column >= P_ABI1 && column <= P_ABI9) return row.abilities[column - P_ABI1];
    switch (column) {
        case P_LV: return row.level;
        case P_HP: return row.hp;
        case P_STR: return row.str;
        case P_DEF: return row.def;
        case P_AGI: return row.agi;
        // A growing row answers with its own number.
        case P_LVUP: return GetLVUpPrm(stat) ? stat : 0;
        case P_EXP: return row.exp;
        case P_AP: return row.ap;
        case P_GOLD: return row.gold;
        case P_ALGO: return row.algo;
        case P_ITEM1: return row.item1;
        case P_ITEM2: return row.item2;
        default: return 0;
    }
}

}  // namespace CBtlPrm
