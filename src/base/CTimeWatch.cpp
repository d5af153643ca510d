/*
 * Adds up measured durations in groups of COUNT and keeps the latest AVERAGE totals. Start must
 * come before each End.
 */
#include "base/CTimeWatch.h"

#include <numeric>
#include <utility>

int CTimeWatch::End() {
    m_nTime = static_cast<int>(m_Clock.Now() - m_datStart);
    m_nTotal += m_nTime;
    if (++m_nCount == COUNT) {
        m_nCount = 0;
        // Stores the total and empties it for the next group in one step.
        m_aAverage.push_back(std::exchange(m_nTotal, 0));
        if (std::ssize(m_aAverage) > AVERAGE) m_aAverage.pop_front();
    }
    return m_nTime;
}

int CTimeWatch::GetAverage() const {
    if (m_aAverage.empty()) return 0;
    // The mean of whole totals, not of single durations.
    return std::accumulate(m_aAverage.begin(), m_aAverage.end(), 0) / static_cast<int>(m_aAverage.size());
}
