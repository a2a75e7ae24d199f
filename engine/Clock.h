#pragma once
// Local date and time. The wall clock is injectable: tests and the runner set it, and it then
// advances with the runtime's real (unscaled) time.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
    // Seconds since 1970-01-01T00:00:00 in local time, and the local offset from UTC.
    int64_t localSeconds = 0;
    int utcOffsetMinutes = 0;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfWeek() const;  // 0 = Sunday
    DateTime AddSeconds(int64_t s) const { return {localSeconds + s, utcOffsetMinutes}; }
    DateTime Date() const {
        return {localSeconds - ((localSeconds % 86400) + 86400) % 86400, utcOffsetMinutes};
    }
    int64_t UtcSeconds() const { return localSeconds - int64_t{utcOffsetMinutes} * 60; }
    // "2026-12-23T08:30:00+01:00"
    std::string ToIso8601() const;
    static std::optional<DateTime> ParseIso8601(std::string_view text);
    static DateTime FromCivil(int y, int mo, int d, int h = 0, int mi = 0, int s = 0,
                              int utcOffsetMinutes = 0);
    bool operator==(const DateTime& o) const { return UtcSeconds() == o.UtcSeconds(); }
    auto operator<=>(const DateTime& o) const { return UtcSeconds() <=> o.UtcSeconds(); }
};

class WallClock {
public:
    WallClock();  // starts at the machine's local time
    // Local date and time now, given the runtime's unscaled time since start.
    DateTime Now(double unscaledTime) const;
    void Set(DateTime at, double unscaledTime);
    void AdvanceHours(double hours) { extraSeconds_ += hours * 3600.0; }

private:
    DateTime base_;
    double baseUnscaled_ = 0;
    double extraSeconds_ = 0;
};

}  // namespace engine
