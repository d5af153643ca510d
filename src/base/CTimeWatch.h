// Measures how long a stretch of the frame takes, in milliseconds, for the debug display.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/Clock.h"

class CTimeWatch {
public:
    static constexpr int COUNT = 30;   // durations to a total
    static constexpr int AVERAGE = 5;  // totals kept

    explicit CTimeWatch(const platform::Clock& clock) : m_Clock(clock) {}

    void Start() { m_datStart = m_Clock.Now(); }
    int End();

    int GetTime() const { return m_nTime; }
    int GetTotalTime() const { return m_aAverage.empty() ? 0 : m_aAverage.back(); }
    int GetAverage() const;

private:
    const platform::Clock& m_Clock;
    std::int64_t m_datStart = 0;
    int m_nTime = 0;
    int m_nCount = 0;
    int m_nTotal = 0;
    std::deque<int> m_aAverage;
};
