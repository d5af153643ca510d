/*
 * Announces a find and grants it in the same call, either gold to the purse or one item to the
 * bag.
 */
#include "screen/CWin_GetItem.h"

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "data/ItemTable.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"
#include "screen/WindowRules.h"

void CWin_GetItem::Open(int mode, int value, bool synthesised) {
    constexpr int CELLS = 10;
    if (mode == MODE_GOLD) {
        OpenNotice(CELLS, StrLib::Concat(StrLib::Number(value), UTF8::GOLD), UTF8::GET_ITEM);
        DefLib::PlaySound(Def::SE_GOLD);
        PlayerLib::AddGold(value);
        // Gold ends here, since the value below is used as an item number and a sum must not be
        // looked up as one.
        return;
    }
    OpenNotice(CELLS, ItemTable::GetName(value), UTF8::GET_ITEM);
    DefLib::PlaySound(Def::SE_GETITEM);
    ItemLib::Add(value, 1);
    if (!ItemTable::IsTweet(value)) return;
    // The flag changes only the wording of the tweet; the item is granted either way.
    if (synthesised) {
        GameLib::SetTweet_Comp(value);
    } else {
        GameLib::SetTweet_Item(value);
    }
}

namespace WinLib {

void OpenGetItem(int mode, int value, bool synthesised) {
    // Each opening grants again, so call it once for each find.
    WindowRules::MakeModal(WindowRules::Reopen(Sys().m_winGetItem, mode, value, synthesised));
}

void CloseGetItem() {
    WindowRules::Close(Sys().m_winGetItem);
}

}  // namespace WinLib
