// Who fights where, and what they learn and eat. Their gear is judged in Gear.cpp.
#include "playthrough/Party.h"

#include <algorithm>

#include "battle/BattleLib.h"
#include "data/AbiTable.h"
#include "data/Ability.h"
#include "data/CBtlPrm.h"
#include "data/Item.h"
#include "data/ItemTable.h"
#include "data/MagaList.h"
#include "data/Stat.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"

namespace playthrough {
namespace {

using namespace AbiTable;

// Decides who chooses gear, jewels and lessons first, and who is among the fighters when there are
// more than nine members.
constexpr std::array BY_USEFULNESS = {Stat::Peruka,  Stat::Varuna,  Stat::Kaguya,    Stat::LordSuika, Stat::Hebina,
                                      Stat::Kamachi, Stat::Mana,    Stat::Fuguchiri, Stat::Uniko,     Stat::Sylphy,
                                      Stat::Sarumin, Stat::Dangomu, Stat::Mayor,     Stat::Cake};

// Blows fall on the front of a row. The healer and the frail stand behind whoever else there is.
constexpr std::array FRONT_TO_BACK = {Stat::Mayor,  Stat::Varuna,  Stat::Peruka,    Stat::Dangomu, Stat::LordSuika,
                                      Stat::Kaguya, Stat::Uniko,   Stat::Fuguchiri, Stat::Hebina,  Stat::Kamachi,
                                      Stat::Sylphy, Stat::Sarumin, Stat::Mana,      Stat::Cake};
// The order in which the cells are filled: the fourth fighter gets 4, behind the first one's 3.
// Each cell may appear once only, or NextPosition would send two members to the same place without
// end. The length also limits the number of fighters.
constexpr std::array CELLS_FRONT_FIRST = {3, 0, 6, 4, 1, 7, 5, 2, 8};

// Sorts by where a member's row stands in the list; one that is not listed comes after all the
// others.
void SortBy(std::vector<const CPObj_Mons*>& members, std::span<const int> statRows) {
    std::ranges::sort(members, {},
                      [&](const CPObj_Mons* member) { return std::ranges::find(statRows, member->GetBtlPrmNo()); });
}

// Without the cast this would be a division of integers, and 30 of 40 points would give 0 instead
// of 0.75.
double ShareOfHP(const CPObj_Mons& member) {
    return static_cast<double>(member.GetHP()) / member.GetMaxHP();
}

// Roughly, by how many percent it makes the member better.
int Worth(const CPObj_Mons& member, int ability) {
    const bool strikes = member.GetBtlPrmNo() != Stat::Sylphy && member.GetBtlPrmNo() != Stat::Dangomu;
    switch (GetKind(ability)) {
        case K_AURA: return strikes ? 100 : 1;
        case K_DRK: return 80;
        case K_HAKI:
        case K_MELN: return strikes ? 25 : 1;
        case K_STR: return strikes ? 2 * GetPower(ability) : 1;
        case K_DEF: return 2 * GetPower(ability);
        case K_HP:
        case K_EXP: return GetPower(ability);
        case K_AGI: return GetPower(ability) / 3;
        case K_DORU:
        case K_SUIP:
        case K_ICEP:
        case K_LGT1:
        case K_LGT2:
        case K_LSUI:
        case K_EMBR:
        case K_MAG4:
        case K_AT_SPED: return 30;
        case K_MAG1:
        case K_MAG2:
        case K_MAG3:
        case K_WSTR:
        case K_3WAY:
        case K_LMIT:
        case K_MVHP: return 15;
        case K_EQIP:
        case K_STON:
        case K_RUN:
        case K_CKIT: return 1;
        default: return IsSword(GetKind(ability)) ? 10 : 4;
    }
}

// The ability that the member is saving up for.
std::optional<int> Ambition(const CPObj_Mons& member) {
    // Judges what can be learnt now, whether or not the points suffice. NextLesson then waits for
    // this one ability, even if a lesser one could be paid for already.
    std::vector<int> open = MagaList::Create(member, MagaList::UNMASTERED_);
    std::erase_if(open, [&](int ability) { return !MagaList::IsLearnAbility(member, ability); });
    if (open.empty()) return {};
    // The 50 keeps cheap trifles from winning: worth 30 for 100 points gives 0.2, and worth 10 for
    // 20 points gives 0.14. By the bare price the second would lead, with 0.5 against 0.3.
    return std::ranges::max(open, {}, [&](int ability) { return Worth(member, ability) / (GetAP(ability) + 50.0); });
}

}  // namespace

// The pointers lead into the save data itself, so they show a member's present state, also after a
// menu has changed it.
std::vector<const CPObj_Mons*> Members() {
    std::vector<const CPObj_Mons*> members;
    for (const CPObj_Mons& member : PlayerLib::GetSaveData().m_aMons) {
        if (member.IsExist()) members.push_back(&member);
    }
    SortBy(members, BY_USEFULNESS);
    return members;
}

std::vector<const CPObj_Mons*> Fighters() {
    std::vector<const CPObj_Mons*> members = Members();
    // The smaller size is taken because resize would otherwise fill a small party up with null
    // pointers.
    members.resize(std::min(members.size(), CELLS_FRONT_FIRST.size()));
    return members;
}

double Health() {
    double sum = 0;
    double lowest = 1;
    int count = 0;
    for (const CPObj_Mons* member : Fighters()) {
        if (member->GetBtlPrmNo() == Stat::Cake) continue;
        sum += ShareOfHP(*member);
        lowest = std::min(lowest, ShareOfHP(*member));
        ++count;
    }
    // One badly hurt fighter weighs more than in a plain average: shares of 1, 1 and 0.4 average
    // 0.8, but give 0.56 + 0.12 = 0.68.
    return 0.7 * sum / count + 0.3 * lowest;
}

// Foes are row numbers of DATA_TABLE. GetKind is applied to each ability before it is compared, so
// its power plays no part. Without foes the answer is false.
bool AnyHas(const Foes& foes, int abilityKind) {
    return std::ranges::any_of(foes, [=](int foe) {
        return std::ranges::count(CBtlPrm::DATA_TABLE[foe].abilities, abilityKind, GetKind) > 0;
    });
}

std::optional<Care> NextJewel() {
    for (int item = GAME::ITEMNO_MAGA_START; item <= GAME::ITEMNO_MAGA_END; ++item) {
        if (ItemLib::GetCount(item) == 0) continue;
        for (const CPObj_Mons* member : Members()) {
            if (!MagaList::HasBaseList(member->GetBtlPrmNo()) || !ItemLib::IsCanEquip(*member, item)) continue;
            // A jewel's number among the jewels is its item number less that of the first one.
            if (!member->GetMaga(item - GAME::ITEMNO_MAGA_START)) return Care{member, item};
        }
    }
    return {};
}

std::optional<Care> NextLesson() {
    for (const CPObj_Mons* member : Members()) {
        const auto ability = Ambition(*member);
        if (ability && GetAP(*ability) <= member->GetAP()) return Care{member, *ability};
    }
    return {};
}

// A bag goes to whoever is saving for the most.
std::optional<Care> NextApBag() {
    for (const int bag : {Item::AP_BAG_S, Item::AP_BAG_M, Item::AP_BAG_L}) {
        if (ItemLib::GetCount(bag) == 0) continue;
        const auto need = [](const CPObj_Mons* member) {
            const auto ability = Ambition(*member);
            // The need is the worth of the ability aimed at, not its price. It is 0 for a member
            // with nothing left to learn, and if that holds for all fighters the bag is kept.
            return ability ? Worth(*member, *ability) : 0;
        };
        const CPObj_Mons* neediest = std::ranges::max(Fighters(), {}, need);
        if (need(neediest) > 0) return Care{neediest, bag};
    }
    return {};
}

// Here `what` is a cell, not an item. The result is one move, worked out afresh from where
// everyone stands, and empty once all stand right.
std::optional<Care> NextPosition(const Foes& foes) {
    std::vector<const CPObj_Mons*> fighters = Fighters();
    // The false goddess only shows herself while the heroine, who admires her, is off the grid.
    if (foes == Foes{Stat::GoddessStatue}) {
        const CPObj_Mons* heroine = &PlayerLib::GetMons(GAME::MONSNO_PLAYER);
        if (!BattleLib::IsReservedPos(heroine->m_nBtlPos)) return Care{heroine, GAME::BTLPOS_ARRANGE};
        return {};
    }
    SortBy(fighters, FRONT_TO_BACK);
    // A newcomer starts at level 1, and needs cover until they have caught up.
    const int level = PlayerLib::GetSaveData().GetLevel();
    // At party level 20 a member of level 15 keeps their place, as 60 >= 60, and one of level 14
    // goes to the back. The partition must be a stable one to preserve the order just sorted
    // within both groups.
    std::stable_partition(fighters.begin(), fighters.end(),
                          [=](const CPObj_Mons* member) { return 4 * member->GetLV() >= 3 * level; });
    for (std::size_t n = 0; n < fighters.size(); ++n) {
        if (fighters[n]->m_nBtlPos != CELLS_FRONT_FIRST[n]) return Care{fighters[n], CELLS_FRONT_FIRST[n]};
    }
    return {};
}

std::optional<Care> NextMeal(double below) {
    for (const CPObj_Mons* member : Fighters()) {
        if (ShareOfHP(*member) >= below || member->GetBtlPrmNo() == Stat::Cake) continue;
        const int missing = member->GetMaxHP() - member->GetHP();
        // The last of its kind is eaten last: someone may ask for one.
        const auto misfit = [=](int item) {
            // Pairs compare their first part first, and false comes before true. With 50 points
            // missing, one of three items that heal 30 is therefore eaten before a single one that
            // heals exactly 50.
            return std::pair(ItemLib::GetCount(item) == 1, std::abs(ItemTable::Get(item).hp - missing));
        };
        std::optional<int> best;
        for (int item = 0; item < GAME::MAX_ITEM; ++item) {
            if (ItemTable::Get(item).use != GAME::ITEMUSE_HEAL || ItemLib::GetCount(item) == 0) continue;
            if (!best || misfit(item) < misfit(*best)) best = item;
        }
        // The first hungry fighter settles the matter: if nothing is found for them, there is no
        // food for the others either.
        return best ? std::optional(Care{member, *best}) : std::nullopt;
    }
    return {};
}

}  // namespace playthrough
