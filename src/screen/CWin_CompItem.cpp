/*
 * Announces a finished synthesis with the product's name and count, plays the sound, prepares a
 * tweet for items marked for it and adds the products to the bag.
 */
#include "screen/CWin_CompItem.h"

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "base/GAME.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "data/ItemTable.h"
#include "player/ItemLib.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

void CWin_CompItem::Open(int item, int count) {
    constexpr int CELLS = 14;
    OpenNotice(CELLS,
               StrLib::Concat(ItemTable::GetName(item), UTF8::MUL, StrLib::NumberLeftZ(count, GAME::ITEM_IND_KETA)),
               UTF8::COMP_ITEM);
    DefLib::PlaySound(Def::SE_GETITEM);
    if (ItemTable::IsTweet(item)) GameLib::SetTweet_Comp(item);
    ItemLib::Add(item, count);
}

namespace WinLib {

// Grants the products again with each opening, so call it once for each synthesis.
void OpenCompItem(int item, int count) {
    WindowRules::MakeModal(WindowRules::Reopen(Sys().m_winCompItem, item, count));
}

void CloseCompItem() {
    WindowRules::Close(Sys().m_winCompItem);
}

}  // namespace WinLib
