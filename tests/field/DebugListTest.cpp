// Only a debug build offers the list, but every build has it.
#include "data/Item.h"
#include "player/ItemLib.h"
#include "support/FieldTest.h"

namespace {

using DebugList = FieldTest;

TEST_F(DebugList, EachRowActsOnceAndReturnsToTheField) {
    Play();
    // The list is opened anew for every choice, since choosing a row closes it.
    const auto choose = [this](int row) {
        TheScene().StartMode(Scene::MODE_SYSTEM_DEBUG);
        game->Wait(6);
        for (int step = 0; step < row; ++step) game->Key(Main::KEYCODE_DOWN);
        game->Key(Main::KEYCODE_ENTER);
        EXPECT_TRUE(WaitForMode(Scene::MODE_FIELD, 20));
        game->Wait(6);
    };
    const CPObj_Mons& peruka = PlayerLib::GetMons(0);
    for (int row = 0; row < 5; ++row) choose(row);
    EXPECT_EQ(Sys().m_nDebugActMode, 0);
    EXPECT_EQ(peruka.GetLV(), 11);
    EXPECT_EQ(PlayerLib::GetGold(), 0) << "she starts with some, which is taken";
    EXPECT_EQ(ItemLib::GetCount(Item::F_DROP), 10);
    EXPECT_EQ(peruka.GetAP(), 1000);

    // The same row that took the gold away now fills it up, so it switches between the two.
    choose(2);
    EXPECT_EQ(PlayerLib::GetGold(), GAME::MAX_GOLD);
    // The first choice of row 0 left the mode at 0; nine more bring it round to -1.
    for (int view = 0; view < 9; ++view) choose(0);
    EXPECT_EQ(Sys().m_nDebugActMode, -1);
}

}  // namespace
