/*
 * Checks the bag, the purse and what is built from them: selection lists, help texts, recipes and
 * the lottery. Each test starts from a new game, whose own belongings show up in the results, such
 * as 100 gold and a strawberry. The list builders refill the CSelObject they are given, so one
 * object serves several calls, and Labels reduces it to the numbers behind its rows.
 */
#include "data/EventFlag.h"
#include "player/PlayerTest.h"

namespace {

using testing::ElementsAre;
using Items = PlayerTest;

TEST_F(Items, BagAndPurseStopAtTheirLimitsAndGiveAllOrNothing) {
    ItemLib::Add(Item::STRAWBERRY, 150);
    // MAX_ITEM is one past the last item, so this call must leave the bag alone.
    ItemLib::Add(GAME::MAX_ITEM, 1);
    EXPECT_EQ(ItemLib::GetCount(GAME::MAX_ITEM), 0);
    EXPECT_FALSE(ItemLib::Sub(Item::STRAWBERRY, 100));
    EXPECT_TRUE(ItemLib::Sub(Item::STRAWBERRY, 99));

    EXPECT_FALSE(PlayerLib::SubGold(101));
    EXPECT_TRUE(PlayerLib::SubGold(100));
    PlayerLib::AddGold(GAME::MAX_GOLD - 10);
    PlayerLib::AddGold(100);
    EXPECT_EQ(PlayerLib::GetGold(), GAME::MAX_GOLD);

    EXPECT_FALSE(ItemLib::Sub(Item::NONE, 1));
    EXPECT_EQ(Sys().m_strStopMessage, u"Item::Sub");
}

TEST_F(Items, ListsOfferWhatIsHeldAndFits) {
    for (const int item : {Item::BRONZE_STAFF, Item::IRON_DAGGER, Item::AWE_SWORD, Item::HARP}) ItemLib::Add(item, 2);
    CSelObject list;
    ItemLib::CreateEquipList(list, Heroine(), GAME::IK_WPN, Item::WOOD_STAFF);
    EXPECT_THAT(Labels(list), ElementsAre(GAME::ITEMNO_OFF, Item::BRONZE_STAFF));
    EXPECT_EQ(list.GetString(1), u"▲青銅の杖　　　× 2");

    Teach(Heroine(), Ability::EQUIP_SWORD);
    Teach(Heroine(), Ability::EQUIP_HARP);
    ItemLib::CreateEquipList(list, Heroine(), GAME::IK_WPN, Item::WOOD_STAFF);
    // IRON_DAGGER stays out although it is held, because neither new ability covers it. The rows
    // do not follow the order in which the items were added.
    EXPECT_THAT(Labels(list), ElementsAre(GAME::ITEMNO_OFF, Item::HARP, Item::BRONZE_STAFF, Item::AWE_SWORD));

    ItemLib::CreateItemList(list, GAME::IKF_ALL, true);
    EXPECT_THAT(Labels(list), ElementsAre(Item::STRAWBERRY, Item::BRONZE_STAFF, Item::IRON_DAGGER));
    ItemLib::CreateItemList(list, GAME::IKF_CON | GAME::IKF_USE);
    EXPECT_THAT(Labels(list), ElementsAre(Item::STRAWBERRY));
}

TEST_F(Items, SomeJewelsFollowOthers) {
    for (const int item : {Item::THIEF_MAGA, Item::NINJA_MAGA, Item::FLAME_MAGA, Item::SWORD_MAGA, Item::LIGHT_MAGA}) {
        ItemLib::Add(item, 1);
    }
    CSelObject list;
    ItemLib::CreateMagaList(list, Join(Kind::Varuna));
    EXPECT_THAT(Labels(list), ElementsAre(Item::THIEF_MAGA, Item::SWORD_MAGA));

    Heroine().SetMaga(Item::THIEF_MAGA - GAME::ITEMNO_MAGA_START);
    Teach(Heroine(), Ability::DOLE_1);
    ItemLib::CreateMagaList(list, Heroine());
    EXPECT_THAT(Labels(list), ElementsAre(Item::NINJA_MAGA, Item::FLAME_MAGA, Item::LIGHT_MAGA));
}

TEST_F(Items, TheWarpListHasTheCrystalAndThePlacesVisited) {
    PlayerLib::SetFlag(EventFlag::DEVIL_);
    CSelObject list;
    ItemLib::CreateWarpList(list);
    EXPECT_THAT(Labels(list), ElementsAre(0, 24));
    PlayerLib::SetReturnPos(GAME::RETPOS_CRYSTAL, 1, 2, 2);
    ItemLib::CreateWarpList(list);
    // The crystal row needs a stored crystal position and then goes first.
    EXPECT_THAT(Labels(list), ElementsAre(GAME::CRYSTAL_JUMP, 0, 24));
}

TEST_F(Items, RecentEnemySkillsComeFirst) {
    for (const int skill : {31, 35, 40, 50}) PlayerLib::SetEnemySkill(skill);
    for (const int skill : {31, 35, 40, 35, 50, 0}) PlayerLib::UseEnemySkill(skill);
    // Read in pairs of digits from the right, newest first, each skill is stored less 29: 50 gives
    // 21, 35 gives 06, 40 gives 11. The second use of 35 moved it forward without a double entry,
    // 31 fell out of the three places, and 0 was not recorded.
    EXPECT_EQ(PlayerLib::GetPrm(GAME::SAVEPRM_HISTORY), 11'06'21);
    CSelObject list;
    ItemLib::CreateESkillList(list);
    EXPECT_THAT(Labels(list), ElementsAre(0, 50, 35, 40, 31));
}

TEST_F(Items, HelpListsTwoStatsALineAndThenTheAbility) {
    const auto help = [](int item) {
        ItemLib::CreateHelp(item);
        return Sys().m_strHelp1 + u"|" + Sys().m_strHelp2;
    };
    EXPECT_EQ(help(Item::PERUKA_CLOAK), u"ＨＰ＋100 攻撃力＋4 |防御力＋40 素早さ＋4 ");
    EXPECT_EQ(help(Item::THUNDER_HORN), u"攻撃力＋16 |裁きの雷");
    EXPECT_EQ(help(Item::TICKET), u"１枚で１回、福引ができる|");
    // An item without text must clear both lines, or the ticket's help would stay in them.
    EXPECT_EQ(help(Item::NONE), u"|");
}

TEST_F(Items, AWornStoneShowsItsRecipeButIsNoMaterial) {
    EXPECT_EQ(ItemTable::CreateCompList().size(), 28U);
    Heroine().SetEquip(GAME::EQ_ACCESSORY, Item::SPARK_STONE);
    for (const int item : {Item::BOOST_STONE, Item::MOON_STONE, Item::DESPAIR}) ItemLib::Add(item, 2);
    ItemTable::CreateCompList();
    // Rows count from 0, so 28 is a new row behind the 28 of a new game: wearing the stone is
    // enough to bring in its recipe. The list has to be rebuilt for that, while the mark in the
    // name follows the bag without a rebuild.
    EXPECT_EQ(ItemTable::GetCompList(Item::SPARK_STONE_PLUS), 28);
    EXPECT_EQ(ItemTable::GetName_Comp(Item::SPARK_STONE_PLUS), u"×火花の魔石＋");
    ItemLib::Add(Item::SPARK_STONE, 1);
    EXPECT_EQ(ItemTable::GetName_Comp(Item::SPARK_STONE_PLUS), u"○火花の魔石＋");
}

TEST_F(Items, KnowingSynthesisSavesOnlyBulkMaterials) {
    ItemTable::CreateCompList();
    const int row = ItemTable::GetCompList(Item::POISON_ORE);
    ItemLib::Add(Item::POISON_DUST, 4);
    ItemLib::Add(Item::E_DROP, 1);
    ASSERT_EQ(ItemTable::GetCompLength(row), 2);
    EXPECT_FALSE(ItemTable::CheckMaterial(Item::POISON_ORE));
    Teach(Heroine(), Ability::SYNTHESIS_LORE);
    // The bag is unchanged since the failed check, so it is the ability that lowered the need. The
    // second material still costs 1.
    EXPECT_TRUE(ItemTable::CheckMaterial(Item::POISON_ORE));
    EXPECT_EQ(ItemTable::GetCompCount(row, 1), 1);
}

TEST_F(Items, TheBestLotteryPrizesComeOnlyOnTheirDraws) {
    std::vector<int> lucky;
    for (int draw = 1; draw <= 500; ++draw) {
        // DrawLot takes no argument and keeps its own count, so these prizes land on set draws of
        // the game.
        if (ItemTable::DrawLot() <= 1) lucky.push_back(draw);
    }
    EXPECT_THAT(lucky, ElementsAre(35, 55, 100, 150));
}

}  // namespace
