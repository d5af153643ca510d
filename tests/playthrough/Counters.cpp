/*
 * Works the three counters by keyboard, waiting after each step until the event's mode or the bag
 * shows that it took effect. Shop runs MakeDeals twice, with a callback that names the next deal
 * or none; Synthesise and DrawLots loop in the same way on their own conditions. Results are added
 * to the caller's Deeds. Each ends by leaving the counter and waiting for it to close.
 */
#include "playthrough/Counters.h"

#include "app/Main.h"
#include "data/Item.h"
#include "data/ItemTable.h"
#include "field/CScena_MainMenu.h"
#include "player/ItemLib.h"
#include "playthrough/Party.h"
#include "screen/CWin_Comp.h"
#include "screen/CWin_Item.h"
#include "screen/CWin_Lot.h"
#include "window/CWin_Select.h"

namespace playthrough {
namespace {

enum ShopRow { ROW_BUY, ROW_SELL, ROW_EQUIP, ROW_LEAVE };

const CEventInt& Event() {
    return Sys().m_Scena_MainMenu->m_Event;
}

// Returns how many deals were made.
int MakeDeals(Session& game, ShopRow row, const std::function<std::optional<Deal>()>& next) {
    // Asked before the row is chosen, because without a deal no list opens and there would be none
    // to escape from.
    if (!next()) return 0;
    game.ChooseRow(*Sys().m_winSelect, row);
    int deals = 0;
    for (; const auto deal = next(); ++deals) {
        // Taken before the offer is answered. The wait below looks for any change from it, and so
        // serves both buying and selling.
        const int held = ItemLib::GetCount(deal->item);
        game.ChooseItem(deal->item);
        game.Await([] { return Sys().m_winItem && Sys().m_winItem->IsOpened(); }, "the shop's offer");
        // The count starts at 1, so a deal for 3 presses up twice.
        for (int count = 1; count < deal->count; ++count) game.Answer(*Sys().m_winItem, Main::KEYCODE_UP);
        game.Answer(*Sys().m_winItem, Main::KEYCODE_ENTER);
        game.Await([&] { return ItemLib::GetCount(deal->item) != held; }, "a deal");
        game.Wait(2 * CWin_Base::FRAME_OPEN_TIME);
    }
    game.Answer(*Sys().m_winItemList, Main::KEYCODE_ESC);
    game.Await([] { return Event().m_nShopMode == CEventInt::SHOPMODE_TOP; }, "the shop's menu");
    return deals;
}

}  // namespace

void Shop(Session& game, Deeds& deeds) {
    std::vector<int> goods;
    goods.reserve(Event().m_ShopList.GetCount());
    for (int row = 0; row < Event().m_ShopList.GetCount(); ++row) goods.push_back(Event().m_ShopList.GetLabel(row));
    deeds.goodsSeen.insert(goods.begin(), goods.end());
    // Sales come first, so that NextPurchase is asked when they are already done.
    deeds.sales += MakeDeals(game, ROW_SELL, NextSale);
    deeds.purchases += MakeDeals(game, ROW_BUY, [&] { return NextPurchase(goods); });
    game.ChooseRow(*Sys().m_winSelect, ROW_LEAVE);
    game.Await([] { return !Event().IsShop(); }, "the shop to close");
}

void Synthesise(Session& game, Deeds& deeds) {
    // The argument is true only while no synthesis has been counted in `deeds`, which may span
    // several visits.
    while (const auto product = NextProduct(deeds.syntheses == 0)) {
        game.ChooseItem(*product);
        game.Await([] { return Event().m_nCompMode == CEventInt::COMPMODE_COMP; }, "a recipe");
        game.Answer(*Sys().m_winComp, Main::KEYCODE_ENTER);
        game.Await([] { return Event().m_nCompMode == CEventInt::COMPMODE_COMP_DECIDE; }, "a synthesis");
        game.Wait(Def::SYSTEM_FRAME);
        game.Key(Main::KEYCODE_ENTER);
        game.Wait(2 * CWin_Base::FRAME_OPEN_TIME);
        ++deeds.syntheses;
    }
    game.Answer(*Sys().m_winItemList, Main::KEYCODE_ESC);
    game.Await([] { return !Event().IsComp(); }, "the synthesis shop to close");
}

void DrawLots(Session& game, Deeds& deeds) {
    // Each draw must use up a ticket for this to end. Without tickets the counter is simply
    // closed.
    while (ItemLib::GetCount(Item::TICKET) > 0) {
        game.Answer(*Sys().m_winLot, Main::KEYCODE_ENTER);
        game.Await([] { return Event().m_nLotMode == CEventInt::LOTMODE_GET; }, "a prize");
        game.Wait(Def::SYSTEM_FRAME);
        game.Key(Main::KEYCODE_ENTER);
        game.Wait(2 * CWin_Base::FRAME_OPEN_TIME);
        ++deeds.lots;
    }
    game.Answer(*Sys().m_winLot, Main::KEYCODE_ESC);
    game.Await([] { return !Event().IsLot(); }, "the lottery to close");
}

}  // namespace playthrough
