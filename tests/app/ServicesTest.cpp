/*
 * Checks the game's shared helpers on a freshly booted game: random draws, scrolling, equipment
 * icons, play time and tweets. Much rests on the small draws coming from one shuffled table that
 * all callers walk together, so the tests can foretell exact results from earlier draws. Maps,
 * saved values and the host's clock and browser are set or read directly.
 */
#include <set>

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "data/Item.h"
#include "data/Kind.h"
#include "data/Pictures.h"
#include "display/CBmpTable.h"
#include "display/CChrManage.h"
#include "field/MapTable.h"
#include "platform/App.h"
#include "player/CUserData.h"
#include "support/GameTest.h"

namespace {

class Services : public GameTest {
protected:
    void SetUp() override { Boot(); }
};

TEST_F(Services, SmallDrawsWalkOneShuffledTableAndLargeOnesDoNot) {
    std::vector<int> draws(1000);
    for (int& draw : draws) draw = DefLib::Rand1000();
    // 1000 draws give 1000 different values, so one full walk meets each number once and the next
    // draw starts over at draws[0].
    EXPECT_EQ(std::set(draws.begin(), draws.end()).size(), 1000U);
    EXPECT_FALSE(std::is_sorted(draws.begin(), draws.begin() + 10));

    game->Host().random.upcoming = {0.9999};
    EXPECT_EQ(DefLib::Rand(0), 0);
    // Large ranges use the host's generator: 0.9999 of 1000 is cut down to 999. The table does not
    // move on.
    EXPECT_EQ(DefLib::Rand(1000), 999);
    EXPECT_EQ(DefLib::Rand(999), draws[0] % 999);
    // Even a range of 1 uses up an entry, which is why the next line expects draws[2].
    EXPECT_EQ(DefLib::Rand(1), 0);
    EXPECT_EQ(DefLib::Rand100(), draws[2] % 100);
}

TEST_F(Services, AWeightedChoiceFollowsItsWeights) {
    std::map<int, int> chosen;
    // Values and weights alternate, and the last 8 has no weight. The weights add up to 4, and a
    // full walk of the table splits 1000 draws into exactly 250 and 750.
    for (int n = 0; n < 1000; ++n) ++chosen[DefLib::GetRandTable(std::array{5, 0, 6, 1, 7, 3, 8})];
    EXPECT_EQ(chosen, (std::map<int, int>{{6, 250}, {7, 750}}));
    // When all the weights are zero the first value is returned.
    EXPECT_EQ(DefLib::GetRandTable(std::array{5, 0, 6, 0}), 5);
    EXPECT_FALSE(DefLib::Percent(0));
    EXPECT_TRUE(DefLib::Percent(150));
}

TEST_F(Services, TheWorldMapWrapsAndOtherMapsStopAtTheirEdge) {
    const int worldWidth = MapTable::GetXNum() * GAME::MAPCHIP_SIZE;
    GameLib::SetScrollPos(5, 0);
    EXPECT_TRUE(GameLib::AddWallScroll(-10, 0));
    // 5 - 10 = -5 wraps to five pixels before the right end of the map.
    EXPECT_EQ(Sys().m_fScrollX, worldWidth - 5);

    GameLib::SetSavePrm(GAME::SAVEPRM_MAP, 1);
    // The map's size is read from the unpacked map, so it has to be unpacked before the edges are
    // tested.
    MapTable::Unpack(1);
    EXPECT_TRUE(GameLib::AddWallScroll(1e6, 1e6));
    EXPECT_EQ(Sys().m_fScrollX, MapTable::GetXNum() * GAME::MAPCHIP_SIZE - 801);
    // Already at the edge, nothing moves, and the return value says so.
    EXPECT_FALSE(GameLib::AddWallScroll(1, 0));
}

TEST_F(Services, GrainsKeepTheirOrderForAVisit) {
    const int first = GameLib::GetMaterialRand(0);
    EXPECT_NE(GameLib::GetSavePrm(GAME::SAVEPRM_MATERIAL), 0);
    EXPECT_EQ(GameLib::GetMaterialRand(0), first);
    // The order depends on the saved value alone, so setting it by hand fixes the result.
    GameLib::SetSavePrm(GAME::SAVEPRM_MATERIAL, 99);
    EXPECT_EQ(GameLib::GetMaterialRand(3), 3);
}

TEST_F(Services, OnlyThoseWhoCanWearAnItemAreDrawnAndItsWorthSetsTheirHeight) {
    CChrWork& icons = GameLib::CreateCChrWork(0, CChrPrm::PRM_BMPAREA, 0, 0);
    icons.EnableBitmap(200, 80);
    const platform::Bitmap& canvas = icons.m_Display->GetBitmap();
    ASSERT_NE(GameLib::GetUserData().AddParty(Kind::Peruka), nullptr);

    // The expected picture is built by hand, with the member's icon at the top and the flag at
    // height 56 for a better item.
    platform::Bitmap better(200, 80);
    for (const auto& [picture, y] : {std::pair{Def::IMG_PARTY_ICON, 2}, {Def::IMG_EQUIP_FLAG, 56}}) {
        const auto& info = Img::INFO[picture];
        better.Copy(DefLib::GetBmpTable().GetBmpData(picture), {0, 0, info.width, info.height}, 4, y);
    }
    EXPECT_TRUE(GameLib::DrawEquipFlag(icons, Item::FIRE_GOD_STAFF));
    EXPECT_TRUE(canvas == better);

    for (const int item : {Item::STRAWBERRY, Item::HERO_FIN}) {
        EXPECT_FALSE(GameLib::DrawEquipFlag(icons, item));
        // An item that nobody in the party can wear also wipes what the staff had drawn before.
        EXPECT_TRUE(canvas == platform::Bitmap(200, 80));
    }
}

TEST_F(Services, TimeInTheBackgroundIsNotPlayTime) {
    GameLib::StartPlayTime();
    game->Wait(2 * Def::SYSTEM_FRAME);
    game->App().Deactivate();
    game->Wait(5 * Def::SYSTEM_FRAME);
    game->App().Activate();
    game->Wait(Def::SYSTEM_FRAME);
    // Two seconds before and one after count; the five in between do not.
    EXPECT_EQ(GameLib::GetUserData().GetPlayTime(), 3);
    EXPECT_TRUE(store.objects.empty()) << "nothing is saved on the title";
}

TEST_F(Services, ATweetIsEscapedWholeUnderTheKeyOfItsMode) {
    for (const auto& [mode, key] : {std::pair{Def::EXECMODE_WEB, "text"}, {Def::EXECMODE_IPHONE, "status"}}) {
        Launch(mode);
        game->Host().addresses.tweetHost = "https://example.org";
        DefLib::SendTwitter(u"a&b　#c");
        // The ampersand, the wide space and the hash are all escaped, so none of them can end the
        // message early. Each mode has its own launch, hence a list with one address.
        EXPECT_EQ(game->Host().browser.opened.at(0),
                  std::string("https://example.org/intent/tweet?") + key + "=a%26b%E3%80%80%23c");
    }
}

}  // namespace
