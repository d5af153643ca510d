/*
 * Fights a battle by reading the live works and pressing keys, one order at a time. GiveOrder
 * chooses who acts: AttributeOf tells strikers from helpers, BestRow finds a striker's target and
 * IsWorthHelping judges a helper. LiveFoes and LifeLeft only read the works. Nothing is remembered
 * between calls, so each order is judged afresh.
 */
#include "playthrough/Battle.h"

#include <algorithm>
#include <array>

#include "actor/CBChrManage.h"
#include "app/Main.h"
#include "battle/BattleLib.h"
#include "data/AbiTable.h"
#include "data/Stat.h"

namespace playthrough {
namespace {

constexpr int FRAMES_AN_ORDER = 5;
// Indexed by row, the same offset that is added to BTLLINE_ENEMY and BTLCUR_ENEMY, so their order
// matters.
constexpr std::array AIM_KEYS = {Main::KEYCODE_Q, Main::KEYCODE_A, Main::KEYCODE_Z};

// The number pad lies like the grid, with 7 at the top left.
int OrderKey(int cell) {
    // Cell 0 gives 7, cell 5 gives 7 - 3 + 2 = 6, and cell 8 gives 7 - 6 + 2 = 3.
    return Main::KEYCODE_NUM_0 + 7 - cell / 3 * 3 + cell % 3;
}

// Of the member's blows; none for one who only helps the party.
std::optional<int> AttributeOf(const CBChrWork& member) {
    const auto has = [&](int kind) { return member.m_Prm.m_Abi.IsExistKind(kind); };
    // Abilities are tested before the member's number, so one of them makes a striker even of
    // Mana. Of several, the first test wins.
    if (has(AbiTable::K_AT_LIGT)) return GAME::ATT_LIGHT;
    if (has(AbiTable::K_AT_MANA) || has(AbiTable::K_AT_MAN2)) return GAME::ATT_WATER;
    if (has(AbiTable::K_AT_UNI)) return GAME::ATT_THUNDER;
    switch (member.m_Prm.m_nBtlPrmNo) {
        case Stat::Peruka: return GAME::ATT_FIRE;
        case Stat::Kamachi: return GAME::ATT_WIND;
        case Stat::Fuguchiri: return GAME::ATT_ICE;
        case Stat::Kaguya: return GAME::ATT_LIGHT;
        case Stat::LordSuika: return GAME::ATT_SUIKA;
        case Stat::Mana:
        case Stat::Sylphy:
        case Stat::Dangomu:
        case Stat::Uniko: return {};
        default: return GAME::ATT_NORMAL;
    }
}

bool Reflects(const CBChrWork& foe, const CBChrWork& member, int attribute) {
    return foe.IsReflex() || (foe.IsSaruReflex() && member.GetAbility(AbiTable::K_MONA) == 0) ||
           (foe.IsBariReflex() && attribute != GAME::ATT_WATER);
}

// The row whose front foe would fall to the fewest of these blows. None if all would be wasted or come back.
std::optional<int> BestRow(const CBChrWork& member, int attribute) {
    std::optional<int> best;
    double bestValue = 0;
    for (int row = 0; row < std::ssize(AIM_KEYS); ++row) {
        const CBChrWork* foe = BattleLib::GetFrontLine(GAME::BTLLINE_ENEMY + row);
        if (!foe || Reflects(*foe, member, attribute)) continue;
        const bool tangible = foe->GetAbility(AbiTable::K_GOST) <= 0 || member.GetAbility(AbiTable::K_HAKI) > 0;
        const double urgency = foe->m_nEnemyAlgo == GAME::ENALGO_REVIVE ? 10 : 1;
        // Harm for each hit point left: ratio 2 against 100 points scores 0.02, and ratio 1
        // against 40 scores 0.025 and is preferred. A reviver with the first foe's numbers would
        // score 0.2.
        const double value = urgency * foe->GetRatio(member, attribute, tangible) / foe->GetHP();
        // Starting from 0, this also drops foes whom the blow cannot hurt. A tie keeps the earlier
        // row.
        if (value <= bestValue) continue;
        bestValue = value;
        best = row;
    }
    return best;
}

bool NeedsHealing(const CBChrWork& member) {
    return member.IsAlive() && (member.GetHP() < member.GetMaxHP() * 4 / 5 || member.IsPoison() || member.IsPara());
}

// The healer waits until she is needed; her limit, which revives, charges meanwhile.
bool IsWorthHelping(const CBChrWork& member) {
    if (member.m_Prm.m_nBtlPrmNo != Stat::Mana || BattleLib::IsPunchMode()) return true;
    return std::ranges::any_of(member.OwnSide(), NeedsHealing);
}

}  // namespace

Foes LiveFoes() {
    Foes foes;
    for (const CBChrWork& foe : Sys().m_BChr->Range(Def::BSEARCH_ENEMY)) {
        if (foe.IsAlive()) foes.push_back(foe.m_Prm.m_nBtlPrmNo);
    }
    // Foes are compared as whole lists, so the order must not depend on where each one stands.
    std::ranges::sort(foes);
    return foes;
}

double LifeLeft(int side) {
    double left = 0;
    double whole = 0;
    for (const CBChrWork& fighter : Sys().m_BChr->Range(side)) {
        // The fallen still count: 50 of 100 beside 0 of 100 makes 0.25.
        if (!fighter.IsUse() || fighter.m_Prm.m_nBtlPrmNo == 0) continue;
        left += std::max(fighter.GetHP(), 0);
        whole += fighter.GetMaxHP();
    }
    return whole == 0 ? 0 : left / whole;
}

// Whoever has waited longest goes first.
void GiveOrder(Session& game) {
    const CBChrWork* next = nullptr;
    std::optional<int> aim;
    for (const CBChrWork& member : Sys().m_BChr->Range(Def::BSEARCH_PLAYER)) {
        if (!member.IsAlive() || !member.CanAttack() || (next && next->m_nEnterCount >= member.m_nEnterCount)) continue;
        const std::optional<int> attribute = AttributeOf(member);
        const std::optional<int> row = BestRow(member, attribute.value_or(GAME::ATT_NORMAL));
        // Passing over a member before `next` is set lets one who has waited less act instead.
        if (attribute ? !row : !IsWorthHelping(member)) continue;
        next = &member;
        aim = attribute ? row : std::nullopt;
    }
    if (!next) return game.Wait();
    if (aim && GAME::BTLCUR_ENEMY + *aim != BattleLib::GetAttackCursor()) game.Key(AIM_KEYS[*aim]);
    game.Key(OrderKey(next->m_nBtlPos));
    game.Wait(FRAMES_AN_ORDER - 2);
}

void Flee(Session& game) {
    game.Hold(Main::KEYCODE_SPACE);
    // The limit ends the attempt even if the battle goes on.
    for (int frame = 0; frame < 20 * Def::SYSTEM_FRAME && BattleLib::IsBattleStart(); ++frame) game.Wait();
    game.LetGo(Main::KEYCODE_SPACE);
    game.Wait();
}

}  // namespace playthrough
