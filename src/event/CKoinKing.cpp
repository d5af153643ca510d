/*
 * Builds the king's talk as a script and settles the coins while doing so. Run() notes the old
 * total, moves the carried coins into it, and then calls GetItem() until it returns a negative
 * value, adding a reward to the talk for each threshold between the old total and the new one. The
 * coins change at once, but the rewards are ITEM commands in the returned script, so they wait
 * until that script runs.
 */
#include "event/CKoinKing.h"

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

constexpr int NONE_DUE = -1;
constexpr int ALL_GIVEN = -2;

// The next reward due, as an index. `rewarded` is the count of coins up to which he has paid, and moves on with it.
int GetItem(int& rewarded) {
    const int given = rewarded / COIN_INT;
    if (given >= MAX_ITEM) return ALL_GIVEN;
    // With 4 coins before and 7 now, 4 / 3 = 1 differs from 7 / 3 = 2, so index 1 is returned and
    // `rewarded` becomes 6; the next call finds 2 on both sides and stops. As this tests for
    // equality, `rewarded` must not start above the total.
    if (given == PlayerLib::GetCoin() / COIN_INT) return NONE_DUE;
    rewarded = (given + 1) * COIN_INT;
    return given;
}

int GetNextCoin() {
    return (PlayerLib::GetCoin() / COIN_INT + 1) * COIN_INT;
}

std::u16string RewardName(int reward) {
    return Concat(u"”", ItemTable::GetName(ITEM_TABLE[reward]), u"”");
}

}  // namespace

Script Run() {
    ScriptBuilder script;
    script.Add(Cmd::MESSCHR, EventDef::MCHR_KING).Add(Cmd::MESS, u"コイン王「よくぞ参った。余がコイン王である。");
    script.Add(Cmd::MESS5, u"世界中に散らばるという小さなコインを、");
    script.Add(Cmd::MESS5, u"三度の飯より熱心に集めておる。@S");

    // Read before AddCoin(), since the old total marks where the unpaid rewards start.
    int rewarded = PlayerLib::GetCoin();
    const int carried = ItemLib::GetCount(Item::COIN);
    bool totalJustTold = carried > 0;
    if (carried > 0) {
        PlayerLib::AddCoin(carried);
        ItemLib::Set(Item::COIN, 0);
        script.Add(Cmd::MESS5, u"おお、コインを持ってきてくれたか！@S");
        script.Add(Cmd::MESS5, u"そなたが届けてくれたコインは、");
        script.Add(Cmd::MESS5, Concat(u"これで合わせて", Digits(PlayerLib::GetCoin()), u"枚になった。@S"));
    }

    for (int reward = GetItem(rewarded); reward >= 0; reward = GetItem(rewarded)) {
        totalJustTold = false;
        script.Add(Cmd::MESS5, Concat(Digits(rewarded), u"枚集めた褒美として、"));
        script.Add(Cmd::MESS5, Concat(RewardName(reward), u"を授けよう。@S"));
        script.Add(Cmd::ITEM, ITEM_TABLE[reward]);
        if (reward == MAX_ITEM - 1) script.Add(Cmd::TWEET, u"小さなコインを全て集めたよ");
    }

    if (PlayerLib::GetCoin() >= MAX_ITEM * COIN_INT) {
        return script.Add(Cmd::MESS5, u"世界中のコインがそろい、余は満足である。@S").Return();
    }
    if (!totalJustTold) {
        script.Add(Cmd::MESS5,
                   Concat(u"そなたから預かったコインは、今", Digits(PlayerLib::GetCoin()), u"枚である。@S"));
    }
    // The total is below 24 here, so the index stays inside ITEM_TABLE: 7 coins give 9, and 9 / 3
    // - 1 = 2.
    const int next = GetNextCoin();
    script.Add(Cmd::MESS5, Concat(Digits(next), u"枚になれば", RewardName(next / COIN_INT - 1), u"を授けよう。"));
    return script.Add(Cmd::MESS5, u"これからも励むがよい。@S").Return();
}

}  // namespace CKoinKing
