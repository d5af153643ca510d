// A local date and time, which may be absent.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Clock.h"

struct CDate {
    static constexpr int NOEXIST_DATE = 4095;

    int m_nYear = NOEXIST_DATE;
    int m_nMonth = NOEXIST_DATE;  // from 1
    int m_nDay = NOEXIST_DATE;
    int m_nHour = NOEXIST_DATE;
    int m_nMin = NOEXIST_DATE;
    int m_nSec = NOEXIST_DATE;

    void Set(int year = NOEXIST_DATE, int month = NOEXIST_DATE, int day = NOEXIST_DATE, int hour = NOEXIST_DATE,
             int minute = NOEXIST_DATE, int second = NOEXIST_DATE) {
        *this = {year, month, day, hour, minute, second};
    }
    void Copy(const CDate& other) { *this = other; }
    void Convert(const platform::DateTime& t) { Set(t.year, t.month + 1, t.day, t.hour, t.minute, t.second); }
    // Now, and a moment in seconds since 1970, in the clock's time zone.
    void Start(const platform::Clock& clock) { Convert(clock.LocalTime()); }
    void SetSecond(const platform::Clock& clock, std::int64_t seconds) { Convert(clock.ToLocal(seconds * 1000)); }

    bool IsExist() const { return m_nYear != NOEXIST_DATE; }
    // "12/03/05  07:08:09"
    std::u16string GetString() const;
};
