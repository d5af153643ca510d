/*
 * Walks the item, recipe and ability tables and checks that their columns agree with each other
 * and with the lists that show them. The tests share no state: they read the tables by id through
 * the lookup functions and compare the answers. Rules for whole tables are tested by loops, with
 * the id or product in the failure message, while gear comparison is pinned by a short list of
 * chosen pairs. A new row is therefore covered as soon as it falls inside a loop's range.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/AbiTable.h"
#include "data/ItemTable.h"
#include "data/MagaList.h"
#include "platform/Codec.h"

namespace {

constexpr std::size_t HELP_LENGTH = 20;  // two lines of the status screen

TEST(ItemCatalogue, EveryItemExplainsItselfAndFitsItsLists) {
    for (int id = 1; id < GAME::MAX_ITEM; ++id) {
        const ItemTable::Row& item = ItemTable::Get(id);
        // A row without a name is a gap in the numbering and has no rules to keep.
        if (item.name.empty()) continue;
        SCOPED_TRACE(id);
        const bool hasStats = ItemTable::IsEquip(id) && ItemTable::GetDefPrm(id) > 0;
        // Exactly one of the two must hold: gear with a rank above zero has no help text, and
        // anything else, gear of rank zero included, needs one.
        EXPECT_NE(hasStats, !item.help.empty());
        EXPECT_LE(item.help.size(), HELP_LENGTH);
        EXPECT_EQ(ItemTable::IsMaga(id), !item.who.empty());
        EXPECT_EQ(ItemTable::IsEquip(id) || ItemTable::IsMaga(id), item.equip != 0);
        EXPECT_EQ(ItemTable::IsUse(id), item.kind == GAME::IK_CON || item.kind == GAME::IK_USE);
        EXPECT_LE(item.gold, 99999);
        // A shop's row pads the name to six and then shows five places of price: a dear item needs a gap.
        EXPECT_TRUE(item.gold < 10000 || item.name.size() < 6) << platform::ToUtf8(item.name);
        EXPECT_EQ(ItemTable::IsPowerStone(id), item.name.ends_with(u'＋'));
    }
}

// The inner map sorts by price, so walking it climbs from the cheapest item up. Ranks of 3, 5 and
// 5 would fail at the third price, since an equal rank is not better. Of two items with one price
// in a family, the higher id is the one compared.
TEST(ItemCatalogue, DearerGearIsBetterGear) {
    // A family is the weapons or armour with one mask. An ability has a price of its own, so those are left out.
    std::map<std::pair<int, int>, std::map<int, int>> rankByPrice;
    for (int id = 1; id < GAME::MAX_ITEM; ++id) {
        const ItemTable::Row& item = ItemTable::Get(id);
        if ((item.kind == GAME::IK_WPN || item.kind == GAME::IK_ARM) && item.gold > 0 && item.ability == 0) {
            rankByPrice[{item.kind, item.equip}][item.gold] = ItemTable::GetDefPrm(id);
        }
    }
    // Without this, a filter that matched nothing would let the loop below pass unseen.
    ASSERT_FALSE(rankByPrice.empty());
    for (const auto& [family, ladder] : rankByPrice) {
        int last = 0;
        for (const auto& [gold, rank] : ladder) {
            EXPECT_GT(rank, last) << "at " << gold << " gold";
            last = rank;
        }
    }
}

// Buying the materials and selling the product must not leave a profit. Two materials at 30 and
// one at 50 cost 110, so the product may sell for 110 at most.
TEST(ItemCatalogue, NoRecipeTurnsGoldIntoMoreGold) {
    for (const ItemTable::Recipe& recipe : ItemTable::COMP_TABLE1) {
        int cost = 0;
        bool forSale = true;
        for (const auto& [item, count] : recipe.materials) {
            cost += ItemTable::GetGold(item) * count;
            // One real material without a price exempts the recipe, because its cost cannot be
            // counted in gold. Item::NONE is an unfilled place and does not exempt it.
            forSale = forSale && (item == Item::NONE || ItemTable::GetGold(item) > 0);
        }
        EXPECT_TRUE(!forSale || ItemTable::GetSellGold(recipe.product) <= cost) << recipe.product;
    }
}

// A mark is read from the worn item to the candidate. The two staffs therefore swap UP for DOWN
// when reversed, while the two rings give QUESTION both ways.
TEST(ItemCatalogue, ComparisonGivesUpWhereAnAbilityWouldBeLost) {
    const std::array<std::array<int, 3>, 9> cases{{
        {Item::NONE, Item::CLOTHES, GAME::ITEM_CMP_UP},
        {Item::HARP, Item::HARP, GAME::ITEM_CMP_SAME},
        {Item::WOOD_STAFF, Item::BRONZE_STAFF, GAME::ITEM_CMP_UP},
        {Item::BRONZE_STAFF, Item::WOOD_STAFF, GAME::ITEM_CMP_DOWN},
        {Item::GUARD_FANG, Item::SWIFT_FANG, GAME::ITEM_CMP_EQUAL},
        {Item::IRON_RING, Item::VITALITY_RING, GAME::ITEM_CMP_QUESTION},
        {Item::VITALITY_RING, Item::IRON_RING, GAME::ITEM_CMP_QUESTION},
        {Item::HOPE_DAGGER, Item::COPPER_DAGGER, GAME::ITEM_CMP_DOWN},
        {Item::HOPE_DAGGER, Item::DESPAIR_DAGGER, GAME::ITEM_CMP_QUESTION},
    }};
    for (const auto& [worn, candidate, mark] : cases) {
        EXPECT_EQ(ItemTable::CompEquip(worn, candidate), mark) << worn << " to " << candidate;
    }
}

TEST(AbilityCatalogue, EveryAbilityHasHelpAndEveryAttackAScript) {
    for (int id = 0; id < AbiTable::COUNT; ++id) {
        const AbiTable::Row& ability = AbiTable::Get(id);
        SCOPED_TRACE(id);
        EXPECT_FALSE(ability.name.empty());
        EXPECT_EQ(ability.help.empty(), ability.kind == AbiTable::K_NONE);
        EXPECT_LE(ability.help.size(), HELP_LENGTH);
        EXPECT_EQ(AbiTable::IsAttack(ability.kind), AbiTable::GetAttack(ability.kind) != -1);
    }
}

// A kind that no ability carries must add nothing, or a set would report power it cannot hold.
// The numbing bite has a script but no ability, and codes 44 and 60 keep the mode of a kind.
TEST(AbilityCatalogue, OnlyKindsThatAbilitiesCarryHaveAPower) {
    std::set<int> carried{AbiTable::K_AT_MORU, 44, 60};
    for (int id = 0; id < AbiTable::COUNT; ++id) carried.insert(AbiTable::GetKind(id));
    for (int kind = 0; kind < AbiTable::KIND_COUNT; ++kind) {
        // K_NONE is shut out by hand, so it must stay without a mode even when a row carries it.
        EXPECT_EQ(AbiTable::GetAddMode(kind) != AbiTable::A_NON, kind != AbiTable::K_NONE && carried.contains(kind))
            << kind;
    }
}

// Gathers ids from the base lists and from the jewels, then applies the same two rules to both.
TEST(AbilityCatalogue, WhatCanBeLearnedHasACostAndFitsItsLine) {
    std::vector<int> learnable;
    for (int row = 0; MagaList::HasBaseList(row); ++row) {
        for (const int id : MagaList::GetBaseList(row)) {
            // Base lists may hold NONE as filler. The jewels' places get no such filter, so each
            // of them must name an ability with a cost.
            if (id != Ability::NONE) learnable.push_back(id);
        }
    }
    for (int jewel = 0; jewel < GAME::MAX_MAGA_COUNT; ++jewel) {
        for (int n = 0; n < GAME::MAGA_ABI_COUNT; ++n) learnable.push_back(MagaList::GetAbility(jewel, n));
    }
    for (const int id : learnable) {
        EXPECT_GT(AbiTable::GetAP(id), 0) << id;
        // The length must match exactly, so a line that is too short fails as well.
        EXPECT_EQ(AbiTable::GetNameAP(id).size(), 11U) << id;
    }
}

}  // namespace
