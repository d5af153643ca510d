// The parts of ItemTable that look into the bag: list lines, synthesis and the lottery.

#include <algorithm>

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "data/ItemTable.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"

namespace ItemTable {
namespace {

// Knowing synthesis saves a fifth of any material that is needed this often.
constexpr int BULK_COUNT = 5;

// Pads the name first so that the counts line up in a column, whatever the length of the name.
std::u16string WithCount(std::u16string_view name, int width, int id) {
    return StrLib::Concat(StrLib::SetLengthZ(name, width), UTF8::MUL,
                          StrLib::NumberSpaceH(ItemLib::GetCount(id), GAME::ITEM_IND_KETA));
}

std::u16string_view GetCompMark(int comparison) {
    switch (comparison) {
        case GAME::ITEM_CMP_UP: return u"▲";
        case GAME::ITEM_CMP_DOWN: return u"▽";
        case GAME::ITEM_CMP_QUESTION: return u"？";
        default: return u"＝";
    }
}

const Recipe& RecipeAt(int row) {
    return GameLib::GetCompList()[row];
}

// The division rounds down, so the saving can exceed a fifth: 5 becomes 4, 6 also becomes 4, and 9
// becomes 7. A count of 4 stays 4.
int GetNeededCount(const Material& material) {
    const bool saves = material.count >= BULK_COUNT && PlayerLib::GetPartyAbiPower(AbiTable::K_TRE3) > 0;
    return saves ? material.count * 4 / 5 : material.count;
}

}  // namespace

std::u16string GetName_Use(int id) {
    return WithCount(GetName(id), 7, id);
}

std::u16string GetName_Sell(int id) {
    return WithCount(GetName(id), 9, id);
}

// The mark is joined on before the padding, so it counts towards the width of 8.
std::u16string GetName_Equip(int id, int equipped) {
    return WithCount(StrLib::Concat(GetCompMark(CompEquip(equipped, id)), GetName(id)), 8, id);
}

// Stores the list in GameLib, and the row numbers used below index that stored list. Rebuild it
// before showing recipes, and drop rows kept from an earlier list, since a stone gained or lost
// shifts what follows it.
const std::vector<Recipe>& CreateCompList() {
    std::vector<Recipe> list(COMP_TABLE1.begin(), COMP_TABLE1.end());
    for (const Recipe& recipe : COMP_TABLE2) {
        const int stone = recipe.materials[0].item;
        // A worn stone counts too, so putting it on does not hide its recipes.
        if (ItemLib::GetCount(stone) + ItemLib::GetEquipCount(stone) > 0) list.push_back(recipe);
    }
    GameLib::SetCompList(std::move(list));
    return GameLib::GetCompList();
}

// Gives the row in the list that CreateCompList stored last, or -1 when the product is not in it.
int GetCompList(int product) {
    const std::vector<Recipe>& list = GameLib::GetCompList();
    const auto recipe = std::ranges::find(list, product, &Recipe::product);
    return recipe == list.end() ? -1 : static_cast<int>(recipe - list.begin());
}

int GetCompLength(int row) {
    const auto isUsed = [](const Material& material) { return material.item != Item::NONE; };
    return static_cast<int>(std::ranges::count_if(RecipeAt(row).materials, isUsed));
}

int GetCompMaterial(int row, int n) {
    return RecipeAt(row).materials[n].item;
}

// The count after any saving, the same figure that CheckMaterial compares with the bag.
int GetCompCount(int row, int n) {
    return GetNeededCount(RecipeAt(row).materials[n]);
}

bool CheckMaterial(int product) {
    const auto isHeld = [](const Material& material) {
        return ItemLib::GetCount(material.item) >= GetNeededCount(material);
    };
    // The row must be tested first, because RecipeAt does not check its index. A product outside
    // the current list counts as not makeable.
    const int row = GetCompList(product);
    return row >= 0 && std::ranges::all_of(RecipeAt(row).materials, isHeld);
}

std::u16string GetName_Comp(int product) {
    return StrLib::Concat(CheckMaterial(product) ? UTF8::CIRCLE : UTF8::MUL, GetName(product));
}

int DrawLot() {
    // Looking up the draw also counts it, so each call uses up one draw number. A number found in
    // the fixed table gets its set rank, and the others are left to chance.
    const auto fixed = std::ranges::find(LOT_FIX_TABLE, PlayerLib::IncLotCount(), &FixedDraw::draw);
    return fixed != LOT_FIX_TABLE.end() ? fixed->rank : DefLib::GetRandTable(LOT_TABLE);
}

}  // namespace ItemTable
