/*
 * Times a run of MAX_COUNT frames, turns it into a rate and starts the next run at once.
 */
#include "base/CFPS.h"

#include "base/StrLib.h"

void CFPS::Start() {
    m_nCount = 0;
    m_datStart = m_Clock.Now();
}

void CFPS::Count() {
    if (++m_nCount < MAX_COUNT) return;
    const std::int64_t elapsed = m_Clock.Now() - m_datStart;
    // In thousandths of a frame: 24 frames in 1000 ms give 24000, shown as "24.000". The wide type
    // keeps the product from overflowing.
    m_nFPS = elapsed > 0 ? static_cast<int>(std::int64_t{MAX_COUNT} * 1000 * 1000 / elapsed) : 0;
    Start();
}

std::u16string CFPS::Get() const {
    return StrLib::Number(m_nFPS / 1000) + u"." + StrLib::NumberH(m_nFPS % 1000, 3);
}
