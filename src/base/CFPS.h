// Measures the frames actually run each second, for the debug display.
#pragma once

#include <cstdint>
#include <string>

#include "base/Def.h"
#include "platform/Clock.h"

class CFPS {
public:
    static constexpr int MAX_COUNT = Def::SYSTEM_FRAME;

    explicit CFPS(const platform::Clock& clock) : m_Clock(clock) { Start(); }

    void Start();
    void Count();
    // "23.456"
    std::u16string Get() const;

private:
    const platform::Clock& m_Clock;
    std::int64_t m_datStart = 0;
    int m_nCount = 0;
    int m_nFPS = 0;  // thousandths
};
