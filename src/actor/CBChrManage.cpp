/*
 * Hands out the works of one fixed array, which is divided into ranges for the party, the enemies,
 * effects, the field, its effects and numbers. A caller either sets up a slot it knows with NewChr
 * or has CreateWork take the first one whose IsUse is false. Whole ranges are then moved, flagged,
 * counted, searched or freed through the spans that Slots and Range give. Nothing here keeps a
 * list of the free slots, so each search looks at the works themselves.
 */
#include "actor/CBChrManage.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>

#include "app/DefLib.h"
#include "battle/BattleLib.h"
#include "data/AbiTable.h"
#include "data/Algo.h"
#include "data/CBChrPrm.h"

namespace {

struct SlotRange {
    int first;
    int last;
    std::u16string_view name;
};

// The range number is the index into this table, so the rows must stay in the order of the
// Def::BSEARCH_ constants. The names appear only in the message for a full range.
constexpr std::array<SlotRange, 6> RANGES = {{
    {Def::START_P1_BWORK, Def::END_P1_BWORK, u"Player"},
    {Def::START_P2_BWORK, Def::END_P2_BWORK, u"Enemy"},
    {Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK, u"Effect"},
    {Def::START_FIELD_BWORK, Def::END_FIELD_BWORK, u"Field"},
    {Def::START_FLDEFC_BWORK, Def::END_FLDEFC_BWORK, u"FldEfc"},
    {Def::START_NUMBER_BWORK, Def::END_NUMBER_BWORK, u"Number"},
}};

// A figure may be given up once it has been seen.
constexpr int FIGURE_SEEN_AGE = 2;

}  // namespace

CBChrManage::CBChrManage() : m_aArray(Def::MAX_BCHAR) {
    // A work knows its own index, which is how CreateAliveTable can return slots and
    // SearchFieldWork can leave one out.
    for (int slot = 0; slot < Def::MAX_BCHAR; ++slot) Get(slot).SetWorkNo(slot);
}

CBChrWork& CBChrManage::Get(int slot) {
    assert(slot >= 0 && slot < Def::MAX_BCHAR);
    return m_aArray[slot];
}

std::span<CBChrWork> CBChrManage::Slots(int first, int last) {
    // Both ends belong to the span: 4 to 6 gives 6 - 4 + 1 = 3 works.
    return std::span(m_aArray).subspan(first, last - first + 1);
}

std::span<CBChrWork> CBChrManage::Range(int range) {
    return Slots(RANGES[range].first, RANGES[range].last);
}

std::span<CBChrWork> CBChrManage::Fighters() {
    // A single span, so the enemies' slots have to follow directly after the party's.
    return Slots(Def::START_P1_BWORK, Def::END_P2_BWORK);
}

CBChrWork& CBChrManage::NewChr(int slot, int kind, double x, double y, int direction) {
    CBChrWork& work = Get(slot);
    // Comes before the position and direction, because it sets the whole work up afresh and would
    // overwrite them.
    SetPrm(work, kind);
    work.m_nXPos = x;
    work.m_nYPos = y;
    work.m_nVect = direction;
    return work;
}

void CBChrManage::SetPrm(CBChrWork& work, int kind) {
    CBChrPrm::Set(work, kind);
}

// Only x and y are carried across; the direction becomes whatever the setup gives.
void CBChrManage::SetPrmPos(CBChrWork& work, int kind) {
    const double x = work.m_nXPos;
    const double y = work.m_nYPos;
    SetPrm(work, kind);
    work.m_nXPos = x;
    work.m_nYPos = y;
}

CBChrWork* CBChrManage::CreateWork(int range, int kind, double x, double y, int direction) {
    CBChrWork* work = SearchWork(range);
    if (work == nullptr) {
        if (Def::DEBUG_MODE) DefLib::SetError(std::u16string(RANGES[range].name) + u" Work Full!");
        return nullptr;
    }
    SetPrm(*work, kind);
    work->SetPos(x, y);
    // With NO_VECT the work keeps the direction that SetPrm gave it.
    if (direction != Def::NO_VECT) work->SetVect(direction);
    return work;
}

// When the range is full, all figures of the owner that are old enough go, not just one. If the
// owner has none, the range stays full and the result is null, so callers must check it. The owner
// is not stored here, while DeleteWork2 looks for it in m_nWork2.
CBChrWork* CBChrManage::CreateWorkNumber(int range, int owner, int kind, double x, double y, int direction) {
    if (SearchWork(range) == nullptr) DeleteWork2(range, owner, FIGURE_SEEN_AGE);
    return CreateWork(range, kind, x, y, direction);
}

void CBChrManage::MoveArea(int first, int last) {
    for (CBChrWork& work : Slots(first, last)) {
        if (work.IsUse() && !work.GetFlag(Def::BCHR_MOVED)) work.Move();
    }
    // The marks go in a second loop, after the whole span has moved. If slot 3 makes a work in
    // slot 7 that carries BCHR_MOVED, the first loop passes over it, and it moves for the first
    // time in the next call.
    for (CBChrWork& work : Slots(first, last)) {
        if (work.IsUse()) work.ResetFlag(Def::BCHR_MOVED);
    }
}

void CBChrManage::Clear() {
    for (CBChrWork& work : m_aArray) work.Delete();
}

void CBChrManage::Clear2(int first, int last) {
    for (CBChrWork& work : Slots(first, last)) work.Delete();
}

void CBChrManage::ClearBtlPrmNo(int first, int last) {
    for (CBChrWork& work : Slots(first, last)) {
        work.Delete();
        // SearchBtlPrmNo does not ask whether a work is in use, so without this a freed one could
        // still be found by its old stat row.
        work.m_Prm.m_nBtlPrmNo = 0;
    }
}

void CBChrManage::ClearBattleStart() {
    for (CBChrWork& work : Range(Def::BSEARCH_EFFECT)) {
        if (work.GetAlgo() != GAME::ALGO_EXPL) work.Delete();
    }
}

void CBChrManage::DeleteWork2(int range, int owner, int age) {
    for (CBChrWork& work : Range(range)) {
        // The age itself is included: with 2, figures whose count is 0 or 1 stay and those from 2
        // on go.
        if (work.m_nWork2 == owner && work.m_nCount >= age) work.Delete();
    }
}

void CBChrManage::DeleteFreezeLimit(int line) {
    for (CBChrWork& work : Range(Def::BSEARCH_EFFECT)) {
        if (work.GetAlgo() == Algo::IcePillar && BattleLib::Pos2Line(work.m_nBtlPos) == line) work.Delete();
    }
}

void CBChrManage::StartBattle() {
    for (CBChrWork& work : m_aArray) {
        if (work.IsUse()) work.StartBattle();
    }
}

void CBChrManage::ResultBattle() {
    for (CBChrWork& work : m_aArray) {
        if (work.IsUse()) work.ResultBattle();
    }
}

void CBChrManage::SetAllFlag(int range, int mask) {
    for (CBChrWork& work : Range(range)) {
        if (work.IsUse()) work.SetFlag(mask);
    }
}

void CBChrManage::ResetAllFlag(int range, int mask) {
    for (CBChrWork& work : Range(range)) {
        if (work.IsUse()) work.ResetFlag(mask);
    }
}

// Finds a slot but does not reserve it: a second search before the work is set up returns the same
// one.
CBChrWork* CBChrManage::SearchWork(int range) {
    for (CBChrWork& work : Range(range)) {
        if (!work.IsUse()) return &work;
    }
    return nullptr;
}

CBChrWork* CBChrManage::SearchWorkRev(int range) {
    for (int slot = RANGES[range].last; slot >= RANGES[range].first; --slot) {
        if (!Get(slot).IsUse()) return &Get(slot);
    }
    return nullptr;
}

// The flag and selection works are passed over, so that they do not hide someone on the same
// square. No slot has the number -1, so the default leaves nobody out. When several stand there,
// the lowest slot is returned.
CBChrWork* CBChrManage::SearchFieldWork(int xSqu, int ySqu, int exceptSlot) {
    for (CBChrWork& work : Range(Def::BSEARCH_FIELD)) {
        if (!work.IsUse() || work.m_nWorkNo == exceptSlot) continue;
        if (work.m_nPrmNo == CBChrPrm::PRM_FI_FLAG || work.m_nPrmNo == CBChrPrm::PRM_FI_SELECT) continue;
        if (work.GetFieldXSqu() == xSqu && work.GetFieldYSqu() == ySqu) return &work;
    }
    return nullptr;
}

CBChrWork* CBChrManage::SearchBtlPrmNo(int range, int statRow) {
    for (CBChrWork& work : Range(range)) {
        if (work.IsBattlePart() && work.m_Prm.m_nBtlPrmNo == statRow) return &work;
    }
    return nullptr;
}

int CBChrManage::GetUseCount(int range) {
    return static_cast<int>(std::ranges::count_if(Range(range), &CBChrWork::IsUse));
}

int CBChrManage::GetNoUseCount(int range) {
    // Counts the works for which IsUse gives false, so this and GetUseCount add up to the size of
    // the range.
    return static_cast<int>(std::ranges::count(Range(range), false, &CBChrWork::IsUse));
}

std::vector<int> CBChrManage::CreateAliveTable(int range) {
    std::vector<int> slots;
    for (const CBChrWork& work : Range(range)) {
        if (work.IsAlive()) slots.push_back(work.m_nWorkNo);
    }
    return slots;
}

int CBChrManage::CountAlive(int range, bool countBound) {
    return static_cast<int>(std::ranges::count_if(Range(range), [countBound](const CBChrWork& work) {
        // Being alive is required either way; the argument only selects the second test.
        return work.IsAlive() && (countBound ? !work.IsKey() : work.IsMove());
    }));
}

// Fighters who are not alive do not hold the others up, so a party with nobody alive gives true.
bool CBChrManage::IsAllAttacked() {
    return std::ranges::all_of(Range(Def::BSEARCH_PLAYER), [](const CBChrWork& work) {
        // One who is set to limit attacks only and has none would keep everyone waiting for ever.
        const bool neverActs = work.m_nLimitMode == GAME::LMTMODE_ONLY && work.GetAbility(AbiTable::K_LMIT) <= 0;
        // The mark alone is not enough: someone still in ALGO_ATTACK or in the ALGO_STEP that can
        // follow counts as busy until back in ALGO_NORMAL.
        const bool done = work.GetFlag(Def::BCHR_ATTACK_START) && work.GetAlgo() == GAME::ALGO_NORMAL;
        return !work.IsAlive() || neverActs || done;
    });
}
