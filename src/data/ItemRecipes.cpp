/*
 * Holds the synthesis recipes as two fixed tables, each row pairing a product with up to four
 * materials and their counts. The header included here declares both tables extern, which gives
 * these const objects external linkage, so the include must stay above the definitions. Products
 * feed other recipes: STAR_TEAR goes into MOON_STONE, MOON_STONE into BOOST_STONE, and BOOST_STONE
 * into each row of COMP_TABLE2. Rows may be shorter than four: POISON_ORE lists two materials, and
 * its last two places stay at Item::NONE with count 0.
 */
#include "data/ItemTable.h"

namespace ItemTable {
namespace {

using namespace Item;

// Builds the pattern shared by the rows of COMP_TABLE2. The stone being upgraded has to stay the
// first material, because a recipe of that table is on offer only while the party owns
// materials[0].
constexpr Recipe PowerStone(int product, int stone) {
    return {product, {{{stone, 1}, {BOOST_STONE, 1}, {MOON_STONE, 2}, {DESPAIR, 1}}}};
}

}  // namespace

// clang-format off
const std::array<Recipe, 28> COMP_TABLE1{{
    {CASTELLA, {{{MILK, 1}, {FLOUR, 1}, {EGG, 1}, {WATER, 2}}}},
    {TONIC, {{{UKON, 1}, {SHIMEJI, 1}, {WATER, 5}, {STAR_TEAR, 1}}}},
    {AP_BAG_S, {{{MILK, 1}, {MORUBO_COOKIE, 1}, {WATER, 5}, {FLOUR, 3}}}},
    {STAR_TEAR, {{{F_DROP, 5}, {W_DROP, 5}, {A_DROP, 5}, {E_DROP, 5}}}},
    {MONKEY_PAW, {{{E_DROP, 5}, {FLOUR, 1}, {STAR_TEAR, 1}}}},
    {POISON_ORE, {{{POISON_DUST, 5}, {E_DROP, 1}}}},
    {MOON_STONE, {{{STAR_TEAR, 3}, {WATER, 5}, {MONKEY_PAW, 3}, {UKON, 1}}}},
    {BOOST_STONE, {{{STAR_TEAR, 1}, {MOON_STONE, 1}, {SIDEN, 5}, {EGG, 1}}}},
    {INFINITY_STONE, {{{MOON_STONE, 1}, {POISON_ORE, 2}, {MINI_SKULL, 2}, {FLOUR, 1}}}},
    {WINDCUT_SCYTHE, {{{SWIFT_SCYTHE, 1}, {A_DROP, 10}, {STAR_TEAR, 1}, {WIND_BEADS, 1}}}},
    {FIRE_DRAGON_STAFF, {{{FIRE_SNAKE_STAFF, 1}, {F_DROP, 20}, {MOON_STONE, 3}, {DESPAIR, 1}}}},
    {SEA_DRAGON_STAFF, {{{CURRENT_STAFF, 1}, {W_DROP, 20}, {MOON_STONE, 3}, {DESPAIR, 1}}}},
    {SUIKA_STAFF, {{{SORCERY_STAFF, 1}, {SUIKA_SEED, 10}, {SUIKA_SOIL, 1}, {DESPAIR, 1}}}},
    {FULL_MOON_STAFF, {{{SORCERY_STAFF, 1}, {MINI_SKULL, 10}, {MOON_SHARD, 1}, {DESPAIR, 1}}}},
    {FALCON_DAGGER, {{{HAWK_DAGGER, 1}, {A_DROP, 20}, {MOON_STONE, 3}, {DESPAIR, 1}}}},
    {DESPAIR_DAGGER, {{{HOPE_DAGGER, 3}, {MINI_SKULL, 10}, {STAR_TEAR, 10}, {MOON_STONE, 5}}}},
    {WHITE_APE_DAGGER, {{{IRON_DAGGER, 1}, {WHITE_APE_FUR, 1}, {MONKEY_PAW, 10}, {SHIMEJI, 2}}}},
    {SIDEN_HORN, {{{THUNDER_HORN, 1}, {SIDEN, 20}, {MOON_STONE, 3}, {DESPAIR, 1}}}},
    {GREAT_GUARD_FANG, {{{GUARD_FANG, 3}, {BOOST_STONE, 1}, {E_DROP, 10}, {FLOUR, 1}}}},
    {GREAT_SWIFT_FANG, {{{SWIFT_FANG, 3}, {BOOST_STONE, 1}, {A_DROP, 10}, {FLOUR, 1}}}},
    {WIND_SHELL, {{{SILVER_SHELL, 1}, {BOOST_STONE, 1}, {A_DROP, 20}, {FLOUR, 3}}}},
    {WIND_FIRE_SHELL, {{{WIND_SHELL, 1}, {BOOST_STONE, 1}, {F_DROP, 20}, {FLOUR, 3}}}},
    {FIRE_RING, {{{IRON_RING, 1}, {F_DROP, 10}, {FIRE_BEADS, 1}, {MOON_STONE, 1}}}},
    {WATER_RING, {{{IRON_RING, 1}, {W_DROP, 10}, {WATER_BEADS, 1}, {MOON_STONE, 1}}}},
    {WIND_RING, {{{IRON_RING, 1}, {A_DROP, 10}, {WIND_BEADS, 1}, {MOON_STONE, 1}}}},
    {ANTIDOTE_RING, {{{IRON_RING, 1}, {POISON_ORE, 5}, {WATER, 5}, {MOON_STONE, 1}}}},
    {NO_POISON_RING, {{{ANTIDOTE_RING, 1}, {POISON_ORE, 5}, {BOOST_STONE, 1}, {MOON_STONE, 3}}}},
    {ORICHALCUM, {{{TONIC, 1}, {BOOST_STONE, 1}, {INFINITY_STONE, 1}, {MOON_STONE, 5}}}},
}};

// A change of cost in PowerStone changes all ten rows. With the BOOST_STONE synthesised as well,
// one upgrade takes three MOON_STONE: two directly and one inside the BOOST_STONE.
const std::array<Recipe, 10> COMP_TABLE2{
    PowerStone(BRAVE_STONE_PLUS, BRAVE_STONE),
    PowerStone(POISON_STONE_PLUS, POISON_STONE),
    PowerStone(SPARK_STONE_PLUS, SPARK_STONE),
    PowerStone(CURE_STONE_PLUS, CURE_STONE),
    PowerStone(HEAL_STONE_PLUS, HEAL_STONE),
    PowerStone(IRON_STONE_PLUS, IRON_STONE),
    PowerStone(PARALYSIS_STONE_PLUS, PARALYSIS_STONE),
    PowerStone(REVIVE_STONE_PLUS, REVIVE_STONE),
    PowerStone(METEOR_STONE_PLUS, METEOR_STONE),
    PowerStone(SAGE_STONE_PLUS, SAGE_STONE),
};
// clang-format on

}  // namespace ItemTable
