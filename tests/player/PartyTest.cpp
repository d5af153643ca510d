/*
 * Checks the members of the party: growth, equipment, abilities, places in battle, and the effects
 * that walking and changing maps have on them. Heroine and Join return references into the slot,
 * so a test changes the same member that PlayerLib and MagaList then look at. Teach pays in the
 * exact price of an ability before learning it, which keeps the ability points out of the results.
 */
#include "app/GameLib.h"
#include "data/EventFlag.h"
#include "data/MagaList.h"
#include "data/Stat.h"
#include "player/PlayerTest.h"

namespace {

using testing::ElementsAre;
using Party = PlayerTest;

TEST_F(Party, ExperienceRaisesLevelsButDoesNotHeal) {
    EXPECT_FALSE(Heroine().AddExp(19));
    EXPECT_TRUE(Heroine().AddExp(101));
    EXPECT_EQ(Heroine().GetLV(), 3);
    EXPECT_EQ(Heroine().GetHP(), 200);
    EXPECT_EQ(Heroine().GetMaxHP(), 234);

    // She has 120 experience by now, so a plain addition would overflow int; the sum has to be
    // held at its maximum without ever being formed that way.
    EXPECT_TRUE(Heroine().AddExp(std::numeric_limits<int>::max()));
    EXPECT_FALSE(Heroine().AddExp(1));
    EXPECT_EQ(Heroine().GetLV(), GAME::PRM_MAX_LV);
    EXPECT_EQ(Heroine().GetExp(), GAME::PRM_MAX_EXP);
    EXPECT_EQ(Heroine().GetMaxHP(), GAME::PRM_MAX_HP);
}

TEST_F(Party, EquipmentLendsStatsAndAbilitiesWhileWorn) {
    Heroine().SetEquip(GAME::EQ_ARMOR, Item::PERUKA_CLOAK);
    Heroine().SetEquip(GAME::EQ_ACCESSORY, Item::HEAL_STONE_PLUS);
    Heroine().HealAll();
    EXPECT_EQ(Heroine().GetHP(), 300);
    EXPECT_EQ(Heroine().GetStr(), 20 + 2 + 4);
    EXPECT_EQ(Heroine().GetAbiPower(AbiTable::K_PWST), 150);
    EXPECT_EQ(Heroine().GetActionName(), u"恩恵の魔石＋");

    Heroine().SetEquip(GAME::EQ_ARMOR, Item::NONE);
    Heroine().SetEquip(GAME::EQ_ACCESSORY, Item::NONE);
    Heroine().SetEquip(GAME::EQ_WEAPON, Item::FIRE_SNAKE_STAFF);
    // Taking the cloak off lowers the maximum from 300 to 200, and the current HP is cut down with
    // it.
    EXPECT_EQ(Heroine().GetHP(), 200);
    EXPECT_EQ(Heroine().GetAbiPower(AbiTable::K_PWST), 0);
    EXPECT_EQ(Heroine().GetActionName(), u"焦炎:火全体攻撃");
}

TEST_F(Party, NewcomersTakeTheNextFreePosition) {
    EXPECT_EQ(Join(Kind::Varuna, 8).m_nBtlPos, 8);
    // The places in order are 0 to 8 and then 20 to 22, and start is an index into them. Index 8
    // is taken, so Kamachi gets index 9, which is 20. Sylphy finds index 11 taken, wraps round to
    // 0, where the heroine stands, and gets 1.
    EXPECT_EQ(Join(Kind::Kamachi, 8).m_nBtlPos, 20);
    EXPECT_EQ(Join(Kind::Mana, 11).m_nBtlPos, 22);
    EXPECT_EQ(Join(Kind::Sylphy, 11).m_nBtlPos, 1);
    // Varuna is a member already and keeps the old place, whatever start says.
    EXPECT_EQ(Join(Kind::Varuna, 3).m_nBtlPos, 8);

    Heroine().m_nBtlPos = 21;
    Slot().DelParty(Kind::Varuna);
    EXPECT_EQ(PlayerLib::GetBattleEventChr(), Stat::Sylphy);

    // AddParty is called directly because Join would dereference the null pointer.
    EXPECT_EQ(Slot().AddParty(Kind::Puyo), nullptr);
    EXPECT_EQ(Sys().m_strStopMessage, u"CUserData::AddParty");
}

TEST_F(Party, AChangeOfFormKeepsTheLevelAndLeavingDoesNot) {
    Join(Kind::Cake).AddExp(1000);
    CPObj_Mons& uniko = Join(Kind::Uniko);
    EXPECT_EQ(uniko.GetName(), u"ユニコ");
    EXPECT_EQ(uniko.GetLV(), 5);
    EXPECT_FALSE(Slot().DelParty(Kind::Cake));

    EXPECT_TRUE(Slot().DelParty(Kind::Uniko));
    EXPECT_EQ(Join(Kind::Uniko).GetLV(), 1);
    // The reference still means the same place, which kept its experience when the member left.
    // Adding 0 works the level out from it again, so 1 becomes 5.
    uniko.AddExp(0);
    EXPECT_EQ(uniko.GetLV(), 5);
}

TEST_F(Party, AGuestHasNoActionNameAndLearnsNothing) {
    CPObj_Mons& mayor = Join(Kind::Mayor);
    EXPECT_EQ(mayor.GetActionName(), u"");
    EXPECT_EQ(mayor.GetIconNo(), 13);
    EXPECT_TRUE(MagaList::Create(mayor, MagaList::UNMASTERED_).empty());
    EXPECT_FALSE(ItemLib::IsCanEquip(mayor, Item::IRON_RING));
}

TEST_F(Party, LearnsOwnAbilitiesThenThoseOfJewels) {
    using namespace Ability;
    Heroine().SetMaga(4);
    Heroine().SetMaga(0);
    Heroine().SetEquip(GAME::EQ_RING, Item::OVERLORD_RING);  // lends HAKI, which can still be learned
    Heroine().AddAP(250);
    Heroine().LearnAbi(DOLE_1);
    EXPECT_EQ(Heroine().GetAP(), 50);
    EXPECT_THAT(MagaList::Create(Heroine(), MagaList::UNMASTERED_),
                ElementsAre(FIRE_RESIST, EMBERS, HP_UP_1, EXP_UP_1, WALK_HEAL, DEF_UP_1, CHAKRA, HAKI));
    EXPECT_THAT(MagaList::Create(Heroine(), MagaList::MASTERED_), ElementsAre(DOLE_1, HAKI));

    EXPECT_FALSE(MagaList::IsLearnAbility(Heroine(), MANA));
    EXPECT_FALSE(MagaList::IsLearnAbility(Heroine(), JUDGE_STUN));
    Teach(Heroine(), LIMIT);
    PlayerLib::SetFlag(EventFlag::FALL_TRE_1);
    EXPECT_TRUE(MagaList::IsLearnAbility(Heroine(), MANA));
    EXPECT_TRUE(MagaList::IsLearnAbility(Heroine(), JUDGE_STUN));
}

TEST_F(Party, HazardsHurtByResistanceAndNeverKill) {
    CPObj_Mons& mana = Join(Kind::Mana);
    Teach(Heroine(), Ability::HALF_LAVA);
    Teach(Heroine(), Ability::FIRE_RESIST);
    Teach(Heroine(), Ability::WALK_HEAL);
    PlayerLib::LavaDamage();
    EXPECT_EQ(Heroine().GetHP(), 200 - 7);
    EXPECT_EQ(mana.GetHP(), 190 - 26);

    for (int i = 0; i < 6; ++i) PlayerLib::TogeDamage();
    PlayerLib::WalkHeal();
    // Both were down to 1, the floor for hazards, and WALK_HEAL gave the heroine one point back.
    EXPECT_EQ(Heroine().GetHP(), 2);
    EXPECT_EQ(mana.GetHP(), 1);
}

TEST_F(Party, FurtherHoldersOfAnAbilityCountForLess) {
    Teach(Heroine(), Ability::FIND_GRAINS);
    Join(Kind::Varuna);
    Teach(Join(Kind::Mana), Ability::FIND_GRAINS);
    EXPECT_EQ(PlayerLib::GetPartyAbiPower(AbiTable::K_MATE), 40);
    // Each holder brings 20. The second counts for 0.85 of that, so 20 + 17 = 37. Varuna, who
    // joined between them without the ability, does not use up a step of the reduction.
    EXPECT_EQ(PlayerLib::GetPartyAbiPower(AbiTable::K_MATE, 0.85), 37);
}

TEST_F(Party, OneCharmReplacesTheOtherAndRunsOut) {
    PlayerLib::StartShinobi();
    PlayerLib::CountShinobi();
    EXPECT_EQ(PlayerLib::GetEncountCount(), 2);
    PlayerLib::StartTekiyose();
    // One step short of its end the charm still works. CountShinobiW counts the last step, after
    // which the rate is 10, as without a charm.
    for (int step = 0; step < GAME::TEKIYOSE_COUNT - 1; ++step) PlayerLib::CountShinobi();
    EXPECT_EQ(PlayerLib::GetEncountCount(), 50);
    PlayerLib::CountShinobiW();
    EXPECT_EQ(PlayerLib::GetEncountCount(), 10);
    EXPECT_EQ(PlayerLib::GetPrm(GAME::SAVEPRM_SHINOBI), 0);
}

TEST_F(Party, TheStatusScreenNamesWhatTheMemberWillDo) {
    CPObj_Mons& heroine = Heroine();
    const auto names = [&] { return heroine.GetActionName() + u"|" + heroine.GetLimitName(); };
    EXPECT_EQ(names(), u"焦火:火・単体攻撃|リミット：無");
    Teach(heroine, Ability::LIMIT);
    heroine.SetEquip(GAME::EQ_WEAPON, Item::FIRE_SNAKE_STAFF);
    EXPECT_EQ(names(), u"焦炎:火全体攻撃|大きいドゥール");
    heroine.SetEquip(GAME::EQ_ACCESSORY, Item::SPARK_STONE_PLUS);
    // ChangeLimit moves on from both being on to the limit being off, and the next call swaps that
    // for the action being off.
    heroine.ChangeLimit();
    EXPECT_EQ(names(), u"火花の魔石＋|＜使用オフ＞");
    heroine.ChangeLimit();
    EXPECT_EQ(names(), u"＜使用オフ＞|大きいドゥール");
}

TEST_F(Party, OnlyAMoveToAnotherMapForgetsTheMapsFlags) {
    Boot();
    PlayerLib::SetMap(GAME::MAPNO_WORLDMAP, 5);
    PlayerLib::SetReturnPosNow(GAME::RETPOS_NORMAL);
    PlayerLib::SetMap(1, 2, 2);
    // Entering a map by its squares leaves the point on the world map as it was.
    EXPECT_EQ(PlayerLib::GetPos(), 5);

    const auto remembered = [] {
        return std::tuple(PlayerLib::GetFlag(GAME::FLAG_VISIT_END), PlayerLib::GetFlag(GAME::FLAG_ERROR),
                          PlayerLib::GetPrm(GAME::SAVEPRM_MATERIAL));
    };
    PlayerLib::SetFlag(GAME::FLAG_VISIT_END);
    PlayerLib::SetFlag(GAME::FLAG_ERROR);
    PlayerLib::SetPrm(GAME::SAVEPRM_MATERIAL, 42);
    PlayerLib::SetMap(1, 4, 4);
    PlayerLib::SetMap(1, 4, 4, GAME::FIELDMOVE_UP, true);
    EXPECT_EQ(remembered(), std::tuple(true, true, 42));

    PlayerLib::WarpReturnPos();
    EXPECT_TRUE(PlayerLib::IsWorldMap());
    // The warp leaves map 1, so the visit flag and the material are cleared, while FLAG_ERROR
    // outlives the move.
    EXPECT_EQ(remembered(), std::tuple(false, true, 0));
}

}  // namespace
