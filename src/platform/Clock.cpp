/*
 * Converts between UTC milliseconds and calendar fields by adding or taking off ZoneOffset around
 * the UTC calendar functions, so a clock that overrides the offset governs both directions.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace platform {

namespace {
constexpr int TM_FIRST_YEAR = 1900;
}

DateTime Clock::ToLocal(std::int64_t milliseconds) const {
    using namespace std::chrono;
    // Floor rounds towards the past: -1 ms becomes second -1, not 0.
    const std::time_t local = floor<seconds>(std::chrono::milliseconds(milliseconds)).count() + ZoneOffset();
    std::tm t = {};
    gmtime_r(&local, &t);
    return {t.tm_year + TM_FIRST_YEAR, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_wday};
}

std::int64_t Clock::FromLocal(const DateTime& time) const {
    std::tm t = {};
    t.tm_year = time.year - TM_FIRST_YEAR;
    t.tm_mon = time.month;
    t.tm_mday = time.day;
    t.tm_hour = time.hour;
    t.tm_min = time.minute;
    t.tm_sec = time.second;
    // With an offset of 32400, 09:00 on 1 January 1970 gives 32400 - 32400 = 0.
    return (timegm(&t) - ZoneOffset()) * 1000;
}

std::int64_t SystemClock::Now() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::ZoneOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm t = {};
    localtime_r(&now, &t);
    return static_cast<int>(t.tm_gmtoff);
}

}  // namespace platform
