/*
 * Checks how a member's abilities turn into numbers, attacks and status lines, and how battle
 * parameters build on them. SetOf makes the sets directly, and the sword draw is settled by
 * loading the dice with the roll it will use. CBtlParam carries its own set in m_Abi, so abilities
 * added there show in its results at once.
 */
#include "data/ItemTable.h"
#include "data/Stat.h"
#include "player/PlayerTest.h"
#include "support/Dice.h"

namespace {

using namespace Ability;
using namespace AbiTable;
using testing::_;
using testing::ElementsAre;

CAbility SetOf(std::initializer_list<int> learned, std::initializer_list<int> lent = {}) {
    CAbility set;
    for (const int id : learned) set.Add(id);
    for (const int id : lent) set.Add(id, true);
    return set;
}

TEST(AbilitySet, CombinesPowersByTheModeOfTheirKind) {
    // Only three abilities count here: the repeated HP_UP_1 and the lent HP_UP_2 add nothing, and
    // 100 + 40 matches the ＋４０％ line in the list test below.
    EXPECT_EQ(SetOf({HP_UP_1, HP_UP_2, HP_UP_1}, {RING_HP, HP_UP_2}).GetHPRatio(), 140);
    EXPECT_EQ(SetOf({WALL_TIME, SHELL_TIME}).GetPower(K_TIME), 100);
    EXPECT_EQ(SetOf({}).GetResist(K_FIR), 100);
    EXPECT_EQ(SetOf({FIRE_PROOF, FIRE_RESIST}).GetResist(K_FIR), 25);
    EXPECT_EQ(SetOf({FIRE_RESIST, FIRE_WEAK}).GetResist(K_FIR), 100);
    EXPECT_EQ(SetOf({FIRE_WEAK, FIRE_IMMUNE}).GetResist(K_FIR), 0);
    EXPECT_EQ(SetOf({DEATH_RESIST}).GetResist(K_DED), 30);
}

TEST(AbilitySet, TheLastAttackAbilityWins) {
    // Lent abilities are added after learned ones, so BRAVE_STONE displaces INFERNO. LUCK and
    // REGENERATE are no attacks and leave the choice alone.
    EXPECT_EQ(SetOf({INFERNO, LUCK}, {BRAVE_STONE, REGENERATE}).GetAttack(), BRAVE_STONE);
    EXPECT_EQ(SetOf({LUCK}).GetAttack(), Ability::NONE);
}

TEST(AbilitySet, StatusLinesSumTheirGroupsAndMarkPowerStones) {
    // Titles and help texts alternate. The three HP abilities share one line, and the order is not
    // that of learning: DOLE_1 was added first and comes last.
    EXPECT_THAT(SetOf({DOLE_1, ART_UPSURGE, HP_UP_1, HP_UP_2}, {RING_HP}).CreateList(),
                ElementsAre(u"剣技「高揚斬」", _, u"ＨＰ＋４０％", GetHelp(HP_UP_1), u"ドゥール＋１", _));
    EXPECT_THAT(SetOf({}, {SPARK_STONE, POWER_STONE}).CreateList(),
                ElementsAre(u"火花の魔石＋", ItemTable::Get(Item::SPARK_STONE_PLUS).help));
}

TEST_F(PlayerTest, SwordArtsAreDrawnByWeight) {
    const auto draw = [](const CAbility& set, int roll) {
        LoadDice({roll});
        return set.GetSword();
    };
    EXPECT_EQ(draw(SetOf({ART_AWE}), 19), K_SWD3);
    EXPECT_EQ(draw(SetOf({ART_AWE}), 20), K_NONE);
    EXPECT_EQ(draw(SetOf({ART_AWE}), 74), K_NONE);
    EXPECT_EQ(draw(SetOf({ART_AWE}), 75), K_SWD3);  // the weights sum to 75, so this wraps
    EXPECT_EQ(draw(SetOf({ART_AWE, ART_DEATH, SWORD_ART_UP}), 79), K_SWD5);
    EXPECT_EQ(draw(SetOf({ART_AWE, ART_DEATH, SWORD_ART_UP}), 80), K_NONE);
}

TEST(BattleParameters, PercentagesApplyToBaseAndGrowthOnly) {
    CBtlParam param;
    param.SetPrm(Stat::Peruka);
    param.SetLV(10);
    EXPECT_EQ(param.GetMaxHP(), 403);
    EXPECT_EQ(param.GetDef(), 37);

    param.m_Abi.Add(STR_UP_2);
    param.m_asumEquip[CBtlParam::P_STR] = 15;
    param.MagicAdd(CBtlParam::P_STR, 600);
    EXPECT_EQ(param.GetStr(), 66);
    EXPECT_EQ(param.GetPrmAll(CBtlParam::P_STR), 59);

    param.m_Abi.Add(AGI_UP_2);
    param.m_Abi.Add(CRITICAL_UP_1);
    EXPECT_EQ(param.GetCriRatio(), 50 + 38 + 20);
}

TEST(BattleParameters, BuffsAreBoundedAndFadeToNothing) {
    CBtlParam param;
    param.SetPrm(Stat::Peruka);
    param.MagicAdd(CBtlParam::P_STR, 1'000'000);
    param.MagicAdd(CBtlParam::P_DEF, -1);
    EXPECT_EQ(param.GetStr(), 40);
    EXPECT_EQ(param.GetDef(), 19);

    param.MagicFrame();
    // The huge buff was cut to a limit on entry, since one frame already leaves 2390. The -1 stops
    // at 0 instead of crossing to the other sign.
    EXPECT_THAT(param.m_anMagic, ElementsAre(0, 2390, 0, 0));
}

}  // namespace
