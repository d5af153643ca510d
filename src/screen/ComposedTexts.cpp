// The texts of UTF8 that are put together from numbers, names and the player's state.
#include "base/GAME.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "data/AbiTable.h"
#include "player/PlayerLib.h"
#include "screen/WinLib.h"

namespace UTF8 {

using StrLib::Concat;

void ShopMessage(int shopKind, int messageKind) {
    // A shop kind outside the list gets no name, and the list is not indexed.
    const bool named = shopKind >= 0 && shopKind < std::ssize(SHOP_NAME_LIST);
    const std::u16string speaker = Concat(u"@C", named ? SHOP_NAME_LIST[shopKind] : u"", u"「");
    switch (messageKind) {
        case GAME::SHOPMESS_HELLO: WinLib::AddMessage(speaker + u"いらっしゃいませ。"); break;
        case GAME::SHOPMESS_BUY_LIST: WinLib::AddMessage(speaker + u"購入したい品を選んでください。"); break;
        // Other kinds still add a message, an empty one.
        default: WinLib::AddMessage({}); break;
    }
}

std::u16string GetItemCount(int held, int equipped) {
    std::u16string text = Concat(PARS, u"所持数", StrLib::NumberLeftZ(held, GAME::ITEM_IND_KETA));
    // An equipped count of -1 leaves that part out, while 0 is shown.
    if (equipped != -1) text += u"、装備数" + StrLib::NumberLeftZ(equipped, GAME::ITEM_IND_KETA);
    return text.append(PARE);
}

std::u16string GetCriRatio(int rate) {
    // The rate is in tenths of a percent: 125 becomes 12, a point and 5. The second call gets the
    // whole rate and is relied on to keep only its last digit.
    return Concat(StrLib::NumberSpaceH(rate / 10, 3), u".", StrLib::NumberH(rate, 1), PERCENT);
}

std::u16string GetAbilityAP(int ability) {
    // Name and number are brought to fixed widths, so that the entries of a list line up.
    return Concat(StrLib::SetLength(AbiTable::GetName(ability), 14), u"AP",
                  StrLib::NumberSpaceH(AbiTable::GetAP(ability), 3));
}

std::u16string GetGold() {
    return Concat(StrLib::NumberSpaceZ(PlayerLib::GetGold(), GAME::MAX_GOLD_KETA), GOLD);
}

}  // namespace UTF8
