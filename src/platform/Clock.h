// The date and the time of day.
#pragma once

#include <cstdint>

namespace platform {

struct DateTime {
    int year = 1970;
    int month = 0;  // from 0
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 4;  // 0 is Sunday
};

class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since 1970.
    virtual std::int64_t Now() const = 0;
    // Seconds that local time is ahead of UTC.
    virtual int ZoneOffset() const { return 0; }

    DateTime LocalTime() const { return ToLocal(Now()); }
    DateTime ToLocal(std::int64_t milliseconds) const;
    // Fields out of range carry over; the weekday is ignored.
    std::int64_t FromLocal(const DateTime& time) const;
};

class SystemClock : public Clock {
public:
    std::int64_t Now() const override;
    int ZoneOffset() const override;
};

}  // namespace platform
