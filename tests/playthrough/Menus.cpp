/*
 * Carries out in the menus what the functions of Party.h find due. Each of those names one step at
 * a time, so the code here does that step through Session, waits until the game shows its effect,
 * and asks again until nothing is left. The wait matters: asked too early, they would judge by the
 * old state and name the same step twice. The scene's mode tells when the next window can take
 * input.
 */
#include "playthrough/Menus.h"

#include <algorithm>

#include "app/Main.h"
#include "base/CSelObject.h"
#include "battle/BattleLib.h"
#include "data/Item.h"
#include "data/ItemTable.h"
#include "field/CScena_MainMenu.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"
#include "playthrough/Party.h"
#include "screen/CWin_Arrange.h"
#include "screen/CWin_GetAP.h"
#include "screen/CWin_Heal.h"
#include "screen/CWin_Item.h"
#include "screen/CWin_LearnAbi.h"
#include "screen/CWin_MainMenu.h"
#include "screen/CWin_Status.h"
#include "screen/CWin_UseMaga.h"
#include "window/CWin_Select.h"

namespace playthrough {
namespace {

using Scene = CScena_MainMenu;

// Rows of the list that the status button opens, in the order in which they stand there.
enum StatusRow { ROW_STATUS, ROW_ARRANGE };

void AwaitMode(Session& game, Scene::Mode mode) {
    game.Await([=] { return Sys().m_Scena_MainMenu->GetMode() == mode; }, "the menu's mode " + std::to_string(mode));
}

// Buttons answer to the digit keys, counted from 0: button 2 is pressed with the key 3.
void OpenMenu(Session& game, int button, Scene::Mode mode) {
    game.Answer(*Sys().m_winMenu, Main::KEYCODE_1 + button);
    AwaitMode(game, mode);
}

void BackToField(Session& game, const CWin_Base& window) {
    game.Answer(window, Main::KEYCODE_ESC);
    AwaitMode(game, Scene::MODE_FIELD);
    game.Wait(CWin_Base::FRAME_OPEN_TIME);
}

// Stops where the item's target is to be chosen. The caller has to go on from there, with a member
// or with a row of the warp list.
void UseItem(Session& game, int item) {
    OpenMenu(game, CWin_MainMenu::BTN_ITEM, Scene::MODE_ITEM);
    game.ChooseItem(item);
    AwaitMode(game, Scene::MODE_ITEM_COMFIRM);
    game.Answer(*Sys().m_winItem, Main::KEYCODE_ENTER);
    AwaitMode(game, Scene::MODE_ITEM_USE);
}

// Hands the item out for as long as it is the one that `next` names.
template <class Window>
void UseOnMembers(Session& game, const LazyPtr<Window>& window, const std::function<std::optional<Care>()>& next) {
    // `next` must have something to name at this point, which the callers make sure of in their
    // loop conditions. When it turns to another item, the window is closed and that loop opens it
    // anew.
    const int item = next()->what;
    UseItem(game, item);
    for (auto care = next(); care && care->what == item; care = next()) {
        const CPObj_Mons* first = &PlayerLib::GetMons(0);
        // The window has no button for an empty place, so only the members before this one are
        // counted. With places 0, 1 and 3 taken, the member in place 3 has button 2.
        const auto place = std::count_if(first, care->member, [](const CPObj_Mons& each) { return each.IsExist(); });
        const int held = ItemLib::GetCount(item);
        game.Push(*window, CWin_UseOnMember::BTN_LIST_START + static_cast<int>(place));
        game.Await([=] { return ItemLib::GetCount(item) < held; }, "an item to be used");
    }
    BackToField(game, *window);
}

// Turns the pages with the down key until the member comes up, looking before each press so that a
// page already open is not turned away.
void ShowMember(Session& game, const CPObj_Mons& member, CWin_Status::Page page) {
    const CWin_Status& status = *Sys().m_winStatus;
    game.Await(
        [&] {
            if (status.GetWork() == &member) return true;
            game.Answer(status, Main::KEYCODE_DOWN);
            return false;
        },
        "a member's page");
    if (status.GetActMode() == page) return;
    game.Push(status, page == CWin_Status::ACTMODE_MAGA ? CWin_Status::BTN_CH_MAGA : CWin_Status::BTN_CH_STS);
}

void BackToStatus(Session& game) {
    AwaitMode(game, Scene::MODE_STATUS_STATUS);
    game.Wait(CWin_Base::FRAME_OPEN_TIME + 1);
}

// `confirm` is taken as the pointer itself, because its window does not exist until the ability or
// jewel has been chosen.
template <class Window>
void Study(Session& game, const Care& care, int button, const LazyPtr<Window>& confirm) {
    ShowMember(game, *care.member, CWin_Status::ACTMODE_MAGA);
    game.Push(*Sys().m_winStatus, button);
    game.ChooseItem(care.what);
    game.Await([&] { return confirm != nullptr; }, "the question whether to learn");
    game.Answer(*confirm, Main::KEYCODE_ENTER);
    BackToStatus(game);
}

void Wear(Session& game, const Care& care) {
    ShowMember(game, *care.member, CWin_Status::ACTMODE_STATUS);
    const int slot = ItemTable::GetEquipPos(care.what);
    game.Push(*Sys().m_winStatus, CWin_Status::BTN_WEAPON + slot);
    game.ChooseItem(care.what);
    game.Await([&] { return care.member->GetEquip(slot) == care.what; }, "an item to be worn");
    BackToStatus(game);
}

// Gear comes last because its worth can depend on what was learnt: a K_HAKI item is worth nothing
// to a member who already has the ability.
void WorkStatusWindow(Session& game, const Foes& foes) {
    OpenMenu(game, CWin_MainMenu::BTN_STATUS, Scene::MODE_STATUS);
    game.ChooseRow(*Sys().m_winSelect, ROW_STATUS);
    AwaitMode(game, Scene::MODE_STATUS_STATUS);
    while (const auto jewel = NextJewel()) Study(game, *jewel, CWin_Status::BTN_L_MAGA, Sys().m_winUseMaga);
    while (const auto lesson = NextLesson()) Study(game, *lesson, CWin_Status::BTN_L_ABI, Sys().m_winLearnAbi);
    while (const auto gear = NextToWear(foes)) Wear(game, *gear);
    BackToField(game, *Sys().m_winStatus);
}

void Arrange(Session& game, const Foes& foes) {
    constexpr int ABOVE_FEET = 20;
    OpenMenu(game, CWin_MainMenu::BTN_STATUS, Scene::MODE_STATUS);
    game.ChooseRow(*Sys().m_winSelect, ROW_ARRANGE);
    AwaitMode(game, Scene::MODE_STATUS_ARRANGE);
    // Each exchange settles one cell for good, since the displaced member goes to a cell that was
    // not yet settled. Nine fighters thus need nine moves at most.
    while (const auto move = NextPosition(foes)) {
        for (const int position : {move->member->m_nBtlPos, move->what}) {
            game.Tap(BattleLib::GetBattleXPos(position), BattleLib::GetBattleYPos(position) - ABOVE_FEET);
        }
        game.Await([&] { return move->member->m_nBtlPos == move->what; }, "two members to change places");
    }
    BackToField(game, *Sys().m_winArrange);
}

}  // namespace

// Bags go first, as their points may pay for a lesson that is then taken in the status window.
void TendParty(Session& game, const Foes& foes) {
    while (NextApBag()) UseOnMembers(game, Sys().m_winGetAP, NextApBag);
    if (NextJewel() || NextLesson() || NextToWear(foes)) WorkStatusWindow(game, foes);
    if (NextPosition(foes)) Arrange(game, foes);
}

void Eat(Session& game, double below) {
    while (NextMeal(below)) UseOnMembers(game, Sys().m_winHeal, [=] { return NextMeal(below); });
}

// The row is found by building the warp list here as well. The search ends at a match, so the
// label has to be in it.
void UseWarpStone(Session& game, int label) {
    UseItem(game, Item::WARP_STONE);
    CSelObject list;
    ItemLib::CreateWarpList(list);
    int row = 0;
    while (list.GetLabel(row) != label) ++row;
    game.ChooseRow(*Sys().m_winSelect, row);
    AwaitMode(game, Scene::MODE_ITEM_USE_WARP);
}

}  // namespace playthrough
