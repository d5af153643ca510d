// What the party should wear, buy, sell and have made.
#include <algorithm>
#include <cmath>
#include <utility>

#include "data/AbiTable.h"
#include "data/Item.h"
#include "data/ItemTable.h"
#include "data/Stat.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"
#include "playthrough/Party.h"

namespace playthrough {
namespace {

using namespace AbiTable;

// Worth is counted in thirds of a point of strength.
constexpr double DECISIVE = 1000;
// The least gain that makes an item worth buying or making. One point of strength gives a striking
// member 3 and falls short; two points of defence give 5 and pass.
constexpr double WORTH_BUYING = 4;

// `needed` adds 1000 when one of the foes has the matching kind, and 0 when no foes are given, as
// in shops.
double WorthOfAbility(const CPObj_Mons& member, int ability, const Foes& foes) {
    const auto needed = [&](int threat) { return AnyHas(foes, threat) ? DECISIVE : 0; };
    const double strength = member.m_BtlPrm.GetPrm(CBtlParam::P_STR);
    switch (const int kind = GetKind(ability)) {
        case K_NONE: return 0;
        case K_LOC: return 2 + needed(K_KEY);
        case K_HAKI: return member.GetAbility().IsExist(ability, true) ? 0 : 12 + needed(K_GOST);
        case K_MONA: return needed(K_MOND);
        case K_AT_LIGT: return 10 + needed(K_DARK);
        case K_AT_MANA:
        // Comes to -1000 as a rule, and to 2 * 1000 - 1000 = 1000 when a foe has K_BARI, so the
        // item is shunned except before such a battle.
        case K_AT_MAN2: return 2 * needed(K_BARI) - DECISIVE;  // she stops healing
        case K_AT_UNI: return DECISIVE;
        case K_AT_2REN: return strength;
        case K_AT_BRX: return 0;
        // Turns a percentage into the common unit: strength 50 and power 10 give 15, as much as 5
        // points of `row.str` on a member who strikes.
        case K_STR: return 3 * strength * GetPower(ability) / 100;
        case K_HP:
        case K_HEAL:
        case K_CANC: return 14;
        case K_AGI:
        case K_CRI:
        case K_FRZ:
        case K_PAR:
        case K_DED: return 8;
        default: return IsAttack(kind) ? -DECISIVE : 2;
    }
}

// An empty slot is worth 0, so an item with a negative total stays off even if the slot is free.
double Worth(const CPObj_Mons& member, int item, const Foes& foes) {
    if (item == Item::NONE) return 0;
    const ItemTable::Row& row = ItemTable::Get(item);
    const bool strikes = member.GetBtlPrmNo() != Stat::Sylphy && member.GetBtlPrmNo() != Stat::Dangomu;
    return (strikes ? 3 : 0.3) * row.str + 2.5 * row.def + 0.8 * row.agi + 1.5 * row.hp +
           WorthOfAbility(member, row.ability, foes);
}

// The party once it has put on the best that the bag holds, the most useful member choosing first.
struct Wardrobe {
    explicit Wardrobe(const Foes& ahead);

    // By how much the item would better what the member then wears; 0 if they cannot wear it.
    double Gain(std::size_t member, int item) const;
    double BestGain(int item) const;

    // A copy, because `Wardrobe({})` passes a temporary that is gone once the constructor returns,
    // while Gain goes on reading the foes.
    const Foes foes;
    const std::vector<const CPObj_Mons*> members = Members();
    // Fighters() is the front part of Members(), so an index below this number means the same
    // member in both.
    const std::size_t fighters = Fighters().size();
    std::vector<std::array<int, GAME::EQ_COUNT>> worn;
    std::array<int, GAME::MAX_ITEM> bag{};
    std::optional<Care> firstChange;
};

// Dresses the party on paper; the game itself is only read. One pass over the items is enough,
// since each is compared with the best found so far for its slot.
Wardrobe::Wardrobe(const Foes& ahead) : foes(ahead) {
    for (int item = 0; item < GAME::MAX_ITEM; ++item) bag[item] = ItemLib::GetCount(item);
    for (std::size_t n = 0; n < members.size(); ++n) {
        worn.push_back(members[n]->m_asumEquip);
        for (int item = 1; item < GAME::MAX_ITEM; ++item) {
            // An equally good item is left in the bag. Were it swapped in, NextToWear could name a
            // change for ever.
            if (bag[item] == 0 || Gain(n, item) <= 0) continue;
            --bag[item];
            // What is taken off goes back into the bag, where the members who choose later can
            // find it.
            ++bag[std::exchange(worn[n][ItemTable::GetEquipPos(item)], item)];
        }
        // Only the first member with a change is recorded. Those before them have changed nothing,
        // so the item is really in the bag, whereas a later member's may still be on somebody.
        const auto changed = std::ranges::mismatch(worn[n], members[n]->m_asumEquip).in1;
        if (!firstChange && changed != worn[n].end()) firstChange = {members[n], *changed};
    }
}

double Wardrobe::Gain(std::size_t member, int item) const {
    const CPObj_Mons& wearer = *members[member];
    if (!ItemTable::IsEquip(item) || !ItemLib::IsCanEquip(wearer, item)) return 0;
    return Worth(wearer, item, foes) - Worth(wearer, worn[member][ItemTable::GetEquipPos(item)], foes);
}

// Looks at the fighters alone, so nothing is bought or made for the reserve. Losses do not show,
// as the search starts from 0.
double Wardrobe::BestGain(int item) const {
    double best = 0;
    for (std::size_t n = 0; n < fighters; ++n) best = std::max(best, Gain(n, item));
    return best;
}

bool IsFood(int item) {
    return ItemTable::Get(item).use == GAME::ITEMUSE_HEAL;
}

// The larder should hold enough to heal everyone twice over. It is filled up when half empty.
std::optional<Deal> NextFood(std::span<const int> goods) {
    constexpr int MOST_AT_ONCE = 20;
    int wanted = 0;
    for (const CPObj_Mons* member : Fighters()) wanted += 2 * member->GetMaxHP();
    int held = 0;
    for (int item = 0; item < GAME::MAX_ITEM; ++item) {
        if (IsFood(item)) held += ItemLib::GetCount(item) * ItemTable::Get(item).hp;
    }
    const int portion = PlayerLib::GetMons(0).GetMaxHP() * 2 / 3;
    const auto misfit = [=](int item) { return std::abs(ItemTable::Get(item).hp - portion); };
    std::optional<int> best;
    for (const int item : goods) {
        if (IsFood(item) && (!best || misfit(item) < misfit(*best))) best = item;
    }
    if (!best || 2 * held > wanted) return {};
    // With 800 wanted, 300 held and food that heals 60, the first limit is 500 / 60 = 8. At 900
    // gold and a price of 50, a third of the purse pays for 6, so 6 are bought.
    const int count =
        std::min({(wanted - held) / ItemTable::Get(*best).hp, MOST_AT_ONCE,
                  PlayerLib::GetGold() / 3 / ItemTable::GetGold(*best), GAME::MAX_ITEM_IND - ItemLib::GetCount(*best)});
    return count > 0 ? std::optional(Deal{*best, count}) : std::nullopt;
}

}  // namespace

std::optional<Care> NextToWear(const Foes& foes) {
    return Wardrobe(foes).firstChange;
}

// Food first; then a large step rather than a cheap one that would soon be replaced. A bed and a toll stay affordable.
std::optional<Deal> NextPurchase(std::span<const int> goods) {
    if (const auto food = NextFood(goods)) return food;
    const Wardrobe wardrobe({});
    // At level 10 this sets 400 gold aside. The result may be negative, and then no price fits it.
    const int purse = PlayerLib::GetGold() - 40 * PlayerLib::GetSaveData().GetLevel();
    std::optional<Deal> best;
    double bestValue = 0;
    for (const int item : goods) {
        const int price = ItemTable::GetGold(item);
        const double gain = price <= purse ? wardrobe.BestGain(item) : 0;
        // The cube root makes price count for little: a gain of 20 for 1000 gold scores 20 / 10 =
        // 2 and beats a gain of 8 for 125 gold, which scores 8 / 5 = 1.6.
        if (gain < WORTH_BUYING || gain / std::cbrt(price) <= bestValue) continue;
        bestValue = gain / std::cbrt(price);
        best = {item, 1};
    }
    return best;
}

// Weapons and armour that nobody has a use for. Rings and necklaces are kept for a rainy day.
std::optional<Deal> NextSale() {
    const Wardrobe wardrobe({});
    for (int item = 0; item < GAME::MAX_ITEM; ++item) {
        const int kind = ItemTable::Get(item).kind;
        // The smaller of the two counts leaves out both what is still worn, though due to come
        // off, and what is in the bag but due to be put on.
        const int spare = std::min(wardrobe.bag[item], ItemLib::GetCount(item));
        if (spare == 0 || ItemTable::GetSellGold(item) == 0 || (kind != GAME::IK_WPN && kind != GAME::IK_ARM)) continue;
        const auto canWear = [=](const CPObj_Mons* member) { return ItemLib::IsCanEquip(*member, item); };
        // Somebody must be able to wear it, which means that they have something at least as good.
        // A piece that fits no present member is kept.
        if (std::ranges::any_of(wardrobe.members, canWear)) return Deal{item, spare};
    }
    return {};
}

double ShareUpToDate(const std::set<int>& goods) {
    const Wardrobe wardrobe({});
    int outdated = 0;
    for (std::size_t n = 0; n < wardrobe.fighters; ++n) {
        for (const int slot : {GAME::EQ_WEAPON, GAME::EQ_ARMOR}) {
            outdated += std::ranges::any_of(goods, [&](int item) {
                return ItemTable::GetEquipPos(item) == slot && wardrobe.Gain(n, item) >= WORTH_BUYING;
            });
        }
    }
    // Each fighter has two slots, and each slot counts once however many goods would better it.
    // With four fighters and 3 outdated slots this is 1 - 3 / 8 = 0.625.
    return 1 - outdated / (2.0 * static_cast<double>(wardrobe.fighters));
}

std::optional<int> NextProduct(bool anything) {
    const Wardrobe wardrobe({});
    for (const ItemTable::Recipe& recipe : ItemTable::COMP_TABLE1) {
        const auto isHeld = [](const ItemTable::Material& need) { return ItemLib::GetCount(need.item) >= need.count; };
        if (!std::ranges::all_of(recipe.materials, isHeld)) continue;
        // The first recipe in the table's order wins, not the most useful one; `anything` drops
        // the demand that a fighter gains by it.
        if (anything || wardrobe.BestGain(recipe.product) >= WORTH_BUYING) return recipe.product;
    }
    return {};
}

}  // namespace playthrough
