// The field menu, the notices and the counter slip.
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "data/ItemTable.h"
#include "field/CFieldRoute.h"
#include "player/CUserData.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"
#include "screen/CWin_GetItem.h"
#include "screen/CWin_ItemMenu.h"
#include "screen/CWin_MainMenu.h"
#include "screen/WinLib.h"
#include "support/GameTest.h"

namespace {

using FieldWindows = GameTest;

// Nothing but Launch runs first, so no window has been opened when these calls arrive. The calls
// are grouped by signature because a braced list of functions needs one common type.
TEST_F(FieldWindows, EveryCallIsSafeBeforeItsWindowsFirstUse) {
    using namespace WinLib;
    Launch();
    for (const auto command :
         {CloseMessage,  CloseSelect,    SetSelectScroll, CloseYesNoWindow, DeletePlace,  UpdateNumber,  CloseInput,
          CloseMainMenu, UpdateMainMenu, ResetMainMenu,   CloseItemMenu,    CloseGetItem, CloseCompItem, CloseGold,
          CloseTime,     CloseSetting,   CloseCtrl,       CloseVolume,      CloseHelp,    CloseSlipHelp}) {
        command();
    }
    for (const auto command : {CloseStatus, UpdateStatus, OpenOverHelp_Status, OpenAbility, OpenAbiList, OpenMagaList,
                               CloseShopList, DeleteShopList, UpdateMyGold, CloseItem, CloseComp, CloseLot, LotUpdate,
                               SetLotAnime, LotControlOK, CloseArrange, OpenOverHelp_Arrange, CloseWorld}) {
        command();
    }
    for (const auto command : {SetSelectUse, SetSelectFocus, SetShowDebug, SetShopListUse, SetUseStatus, PauseStatus,
                               PauseArrange, SetCompUse})
        command(true);
    OpenEquip(0);
    MessChr(0);
    SetSlipHelpText(0, u"a");
    SetSelectAddText(u"a", 0, 0, 0, 20);
    DebugStopError(u"a");
    // A window that was never opened counts as closed, and a choice that was never made reads as
    // -1.
    for (const auto query : {IsCloseSelect, IsCloseModalSlip, IsCloseSetting, IsCloseCtrl, IsCloseHelp, IsCloseShopList,
                             IsCloseHeal, IsCloseGetAP, IsCloseAbility, IsCloseZukan, IsCloseArrange}) {
        EXPECT_TRUE(query());
    }
    for (const auto query : {IsOpenMessage, IsWaitMessage, IsOpenSelect, IsOpenVolume}) EXPECT_FALSE(query());
    for (const auto query : {GetDecide, GetSelect, GetYesNoWindowButton, GetInput, GetItemMenu}) EXPECT_EQ(query(), -1);
}

TEST_F(FieldWindows, TheMenuFollowsTheControlLayout) {
    BootIdle(Def::EXECMODE_ANDROID);
    WinLib::OpenMainMenu();
    game->Wait(4);
    CWin_MainMenu& menu = *Sys().m_winMenu;
    // GetResult hands a push over once and forgets it, which is why the second reading below gives
    // -1.
    const auto pushAt = [&](int x, int y) {
        game->Tap(x, y);
        game->Wait(3);
        return menu.GetResult();
    };
    EXPECT_EQ(pushAt(798, 150), CWin_MainMenu::BTN_ITEM);  // in the margin for fingers
    EXPECT_EQ(menu.GetResult(), -1);
    // A hidden menu takes no pushes, even well inside the button.
    WinLib::ShowMainMenu(false);
    EXPECT_EQ(pushAt(740, 150), -1);

    // The new layout reaches an open menu only through UpdateMainMenu; the buttons are then found
    // at other places.
    GameLib::SetControl(2);
    WinLib::UpdateMainMenu();
    EXPECT_EQ(pushAt(750, 370), CWin_MainMenu::BTN_SYSTEM);
    game->Move(210, 320);
    game->Press();
    // The arrow is reported anew in each frame while the finger stays down, unlike a button, which
    // reports one push.
    for (int frame = 0; frame < 9; ++frame, game->Wait(1)) EXPECT_EQ(menu.GetArrow(), CFieldRoute::CODE_RIGHT);
    game->Release();
    game->Wait(4);
    EXPECT_EQ(menu.GetArrow(), CFieldRoute::CODE_NONE);
}

TEST_F(FieldWindows, ACharmShowsOverAHiddenMenuButNotAClosedOne) {
    BootIdle();
    // Taken before the menu is touched, as the measure for the three comparisons that follow.
    const platform::Bitmap bare = game->Picture();
    WinLib::ShowMainMenu(false);
    game->Wait(4);
    EXPECT_EQ(game->Picture(), bare);
    PlayerLib::StartShinobi();
    game->Wait(1);
    EXPECT_NE(game->Picture(), bare);
    WinLib::CloseMainMenu();
    // Updating after the close must bring back neither the menu nor the charm, although the charm
    // is still running.
    WinLib::UpdateMainMenu();
    EXPECT_EQ(game->Picture(), bare);
}

TEST_F(FieldWindows, TheCategoryMenuKeepsTheLastPushUntilItIsRead) {
    BootIdle();
    WinLib::OpenItemMenu();
    game->Wait(4);
    // Both taps come before the first reading, so the second one, at 340, replaces the first.
    for (const int y : {150, 340}) {
        game->Tap(730, y);
        game->Wait(6);
    }
    EXPECT_EQ(WinLib::GetItemMenu(), CWin_ItemMenu::BTN_IMPORTANT);
    EXPECT_EQ(WinLib::GetItemMenu(), -1);
}

TEST_F(FieldWindows, NoticesGrantOncePerOpening) {
    BootIdle();
    int rare = 0;
    while (!ItemTable::IsTweet(rare)) ++rare;

    // The second notice opens over the first without a close between them. Each grants its item as
    // it opens, and closing grants nothing more, so the count of the first item stays at 1.
    WinLib::OpenGetItem(CWin_GetItem::MODE_ITEM, GAME::ITEMNO_F_DROP);
    EXPECT_FALSE(Sys().GetSaveData().IsTweetItem());
    WinLib::OpenGetItem(CWin_GetItem::MODE_ITEM, rare);
    game->Wait(8);
    EXPECT_TRUE(game->Shows(ItemTable::GetName(rare)));
    WinLib::CloseGetItem();
    EXPECT_TRUE(Sys().GetSaveData().IsTweetItem());
    EXPECT_EQ(ItemLib::GetCount(GAME::ITEMNO_F_DROP), 1);

    WinLib::OpenCompItem(rare, 3);
    game->Wait(8);
    EXPECT_TRUE(game->Shows(u"×３"));
    // One from the notice and three from the synthesis window make four.
    EXPECT_EQ(ItemLib::GetCount(rare), 4);
}

TEST_F(FieldWindows, TheCounterSlipCatchesUpAfterANotice) {
    BootIdle();
    // Starts from exactly zero, so that the amounts on the slip are known.
    PlayerLib::SubGold(PlayerLib::GetGold());
    WinLib::OpenGold();
    game->Wait(4);
    WinLib::OpenGetItem(CWin_GetItem::MODE_GOLD, 100000);
    game->Wait(4);
    // The gold is granted already, but the slip keeps the old amount while the notice is up. Its
    // number is padded with wide spaces to seven places: six before the 0 here, one before the six
    // digits below.
    EXPECT_TRUE(game->Shows(u"100000Ｇ") && game->Shows(u"　　　　　　０Ｇ"));
    WinLib::CloseGetItem();
    WinLib::OpenTail();  // leaves the open slip as it is
    game->Wait(4);
    EXPECT_TRUE(game->Shows(u"　１０００００Ｇ"));

    ItemLib::Add(GAME::ITEMNO_A_DROP, 12);
    // The same slip can show the stock of a material in place of the gold, here the 12 just added.
    WinLib::OpenMateral(GAME::ITEMNO_A_DROP);
    game->Wait(1);
    EXPECT_TRUE(game->Shows(u"風の元素粒　１２"));
}

}  // namespace
