#include "event/CKoinKing.h"

#include <algorithm>
#include <array>

#include "base/StrLib.h"
#include "data/EventDef.h"
#include "data/Item.h"
#include "data/ItemTable.h"
#include "event/Staging.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"

using Staging::Digits;
using StrLib::Concat;

namespace CKoinKing {
namespace {

constexpr std::array<int, MAX_ITEM> ITEM_TABLE = {
    Item::SPARK_STONE, Item::HAWK_DAGGER, Item::HEALING_RING, Item::GALE_MAGA,
    Item::AWE_SWORD,   Item::SAGE_STONE,  Item::MIRACLE_ROBE, Item::HERO_RING,
};

int RewardsFor(int coins) {
    return std::clamp(coins / COIN_INT, 0, MAX_ITEM);
}

int RewardItem(int reward) {
    return ITEM_TABLE[static_cast<std::size_t>(reward)];
}

std::u16string RewardName(int reward) {
    return Concat(u"”", ItemTable::GetName(RewardItem(reward)), u"”");
}

std::u16string RewardPrice(int reward) {
    return Digits((reward + 1) * COIN_INT);
}

}  // namespace

Script Run() {
    ScriptBuilder script;
    script.Add(Cmd::MESSCHR, EventDef::MCHR_KING).Add(Cmd::MESS, u"コイン王「よくぞ参った。余がコイン王である。");
    script.Add(Cmd::MESS5, u"世界中に散らばるという小さなコインを、");
    script.Add(Cmd::MESS5, u"三度の飯より熱心に集めておる。@S");

    const int given = RewardsFor(PlayerLib::GetCoin());
    const int carried = ItemLib::GetCount(Item::COIN);
    if (carried > 0) {
        PlayerLib::AddCoin(carried);
        ItemLib::Set(Item::COIN, 0);
        script.Add(Cmd::MESS5, u"おお、コインを持ってきてくれたか！@S");
        script.Add(Cmd::MESS5, u"そなたが届けてくれたコインは、");
        script.Add(Cmd::MESS5, Concat(u"これで合わせて", Digits(PlayerLib::GetCoin()), u"枚になった。@S"));
    }

    const int earned = RewardsFor(PlayerLib::GetCoin());
    for (int reward = given; reward < earned; ++reward) {
        script.Add(Cmd::MESS5, Concat(RewardPrice(reward), u"枚集めた褒美として、"));
        script.Add(Cmd::MESS5, Concat(RewardName(reward), u"を授けよう。@S"));
        script.Add(Cmd::ITEM, RewardItem(reward));
        if (reward == MAX_ITEM - 1) script.Add(Cmd::TWEET, u"小さなコインを全て集めたよ");
    }

    if (earned == MAX_ITEM) return script.Add(Cmd::MESS5, u"世界中のコインがそろい、余は満足である。@S").Return();
    const bool totalJustTold = carried > 0 && earned == given;
    if (!totalJustTold) {
        script.Add(Cmd::MESS5,
                   Concat(u"そなたから預かったコインは、今", Digits(PlayerLib::GetCoin()), u"枚である。@S"));
    }
    script.Add(Cmd::MESS5, Concat(RewardPrice(earned), u"枚になれば", RewardName(earned), u"を授けよう。"));
    return script.Add(Cmd::MESS5, u"これからも励むがよい。@S").Return();
}

}  // namespace CKoinKing
