/*
 * Keeps a timer as a start second and a length and works out the rest from the wall clock at each
 * call, so nothing has to tick; without a start or with a term of 0 the rest is 0 and the timer
 * counts as finished.
 */
#include "player/CPObj_Time.h"

#include <algorithm>
#include <limits>

#include "app/DebugLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/CDate.h"
#include "platform/Machine.h"
#include "player/CBaseSave.h"

namespace {

constexpr std::int64_t LONGEST_TERM = std::numeric_limits<int>::max();

CDate DateOf(std::int64_t seconds) {
    CDate date;
    date.SetSecond(Sys().m_Machine.clock, seconds);
    return date;
}

}  // namespace

void CPObj_Time::Init() {
    m_nStart = TIME_NONE;
    m_nTime = 0;
}

void CPObj_Time::Start(int term) {
    m_nTime = term;
    m_nStart = GameLib::GetTime();
}

// Moves the start back and keeps the term. At a time ratio of 1, with a term of 100 and 40 seconds
// gone, the start moves back 30 and 30 remain.
void CPObj_Time::SetHalf() {
    m_nStart -= GetRest() / 2;
}

int CPObj_Time::GetRest() const {
    if (!IsExist() || m_nTime == 0) return 0;
    const std::int64_t passed = (GameLib::GetTime() - m_nStart) * DebugLib::GetTimeRatio();
    return static_cast<int>(std::clamp<std::int64_t>(m_nTime - passed, 0, LONGEST_TERM));
}

int CPObj_Time::GetRatio() const {
    if (!IsExist() || m_nTime == 0) return 0;
    // Widened before the multiplication, since a long term times 100 would overflow an int.
    return static_cast<int>(std::int64_t{m_nTime - GetRest()} * 100 / m_nTime);
}

CDate CPObj_Time::GetFinish() const {
    return DateOf(m_nStart + m_nTime);
}

std::u16string CPObj_Time::GetFinishString() const {
    return GetFinish().GetString();
}

bool CPObj_Time::IsToday() const {
    if (!IsExist()) return false;
    const CDate start = DateOf(m_nStart);
    const CDate now = DateOf(GameLib::GetTime());
    return start.m_nYear == now.m_nYear && start.m_nMonth == now.m_nMonth && start.m_nDay == now.m_nDay;
}

void CPObj_Time::Save(CBaseSave& slot) const {
    slot.Push6B(m_nStart);
    slot.Push6B(m_nTime);
}

bool CPObj_Time::Load(CBaseSave& slot) {
    // Both values are popped before either is stored, so a refused term leaves the timer
    // unchanged.
    const std::int64_t start = slot.Pop6B();
    const std::int64_t term = slot.Pop6B();
    if (term > LONGEST_TERM) return false;
    m_nStart = start;
    m_nTime = static_cast<int>(term);
    return true;
}
