/*
 * Adds up the exp, AP and gold of fallen enemies and rolls for their drops, keeping at most two,
 * in the one object that Main holds.
 */
#include "battle/CBattleAcq.h"

#include <utility>

#include "actor/CBattleChr.h"
#include "app/DefLib.h"
#include "app/Main.h"
#include "battle/BattleLib.h"
#include "data/AbiTable.h"

namespace {

constexpr int RARE_PER_MILLE = 20;
constexpr int COMMON_PER_MILLE = 60;
constexpr int SECOND_DROP_PERCENT = 25;

}  // namespace

void CBattleAcq::Add(CBattleChr& enemy) {
    m_nExp += std::exchange(enemy.m_sumExp, 0);
    m_nAP += std::exchange(enemy.m_sumAP, 0);
    m_nGold += std::exchange(enemy.m_sumGold, 0);

    // Without ability power the rare drop has 20 chances in 1000; only a miss leads to the second
    // roll, so the common one comes to about 5.9 per cent.
    if (DefLib::Rand1000() < RARE_PER_MILLE + BattleLib::GetBattleAbiPower(AbiTable::K_RARE)) {
        AddItem(enemy.m_sumItem2);
    } else if (DefLib::Rand1000() < COMMON_PER_MILLE + BattleLib::GetBattleAbiPower(AbiTable::K_ITEM)) {
        AddItem(enemy.m_sumItem1);
    }
}

void CBattleAcq::AddItem(int item) {
    if (m_anItem[0] == GAME::ITEMNO_NONE) {
        m_anItem[0] = item;
        return;
    }
    // A second drop needs the K_TRE1 ability and a 25 per cent roll; with both places full it is
    // discarded.
    if (BattleLib::GetBattleAbiPower(AbiTable::K_TRE1) == 0 || DefLib::Rand100() >= SECOND_DROP_PERCENT) return;
    if (m_anItem[1] == GAME::ITEMNO_NONE) m_anItem[1] = item;
}

namespace BattleLib {

void AddAcq(CBattleChr& enemy) {
    Sys().m_BtlAcq->Add(enemy);
}

int GetAcqExp() {
    return Sys().m_BtlAcq->GetExp();
}

int GetAcqAP() {
    return Sys().m_BtlAcq->GetAP();
}

int GetAcqGold() {
    return Sys().m_BtlAcq->GetGold();
}

std::array<int, 2> GetAcqItem() {
    return Sys().m_BtlAcq->GetItem();
}

int GetGoldRatio() {
    return 100 + GetBattleAbiPower(AbiTable::K_GOLD);
}

}  // namespace BattleLib
