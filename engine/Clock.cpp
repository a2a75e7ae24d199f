/*
 * Turns a count of local seconds into calendar fields and back, reads and writes it as ISO 8601
 * text, and gives the current date from a base moment plus running time. FromCivil packs a date
 * through one day conversion; Year, Month and Day unpack it through the inverse. The UTC offset
 * travels beside the seconds and does not change them here. ParseIso8601 checks ranges before it
 * calls FromCivil, which checks none.
 */
#include "engine/Clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/Text.h"

namespace engine {

namespace {
// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, so a leap day is the last day of
    // its counted year.
    y -= m <= 2;
    // Rounds down for negative years too: -1 gives era -1 and year 399 of it, so the unsigned
    // values below stay in range.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the sum is 4 * 146097 + 135080 = 719468, so the result is day 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days first, so the last day of a leap year does not spill into the next
    // one.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}
// The month must be 1 to 12, since it indexes the table unchecked.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}
// Rounds towards minus infinity: -1 second over 86400 gives day -1, the last day of 1969, where
// plain division gives 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(FloorDiv(localSeconds, 86400), y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(FloorDiv(localSeconds, 86400), y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(FloorDiv(localSeconds, 86400), y, m, d);
    return d;
}
static int64_t SecondOfDay(int64_t s) {
    return s - FloorDiv(s, 86400) * 86400;
}
int DateTime::Hour() const {
    return static_cast<int>(SecondOfDay(localSeconds) / 3600);
}
int DateTime::Minute() const {
    return static_cast<int>(SecondOfDay(localSeconds) % 3600 / 60);
}
int DateTime::Second() const {
    return static_cast<int>(SecondOfDay(localSeconds) % 60);
}
int DateTime::DayOfWeek() const {
    int64_t days = FloorDiv(localSeconds, 86400);
    // The remainder runs from -6 to 6, and 11 lifts it above zero: day 0 gives 4, day -1 gives 3.
    return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

// Fields past their range carry over in the time of day: hour 24 is midnight of the next day.
DateTime DateTime::FromCivil(int y, int mo, int d, int h, int mi, int s, int off) {
    int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
    return {days * 86400 + h * 3600 + mi * 60 + s, off};
}

std::string DateTime::ToIso8601() const {
    char buf[64];
    int off = utcOffsetMinutes;
    char sign = off < 0 ? '-' : '+';
    // The sign is written apart, so -90 minutes becomes "-01:30" with no minus inside the numbers.
    off = off < 0 ? -off : off;
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", Year(), Month(),
                  Day(), Hour(), Minute(), Second(), sign, off / 60, off % 60);
    return buf;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view t) {
    // YYYY-MM-DD[THH:MM[:SS[.fff]]][Z|+HH:MM|-HH:MM], digits only where digits stand: no sign,
    // no blank, no leading newline. What is accepted is a real date that ToIso8601 writes back
    // as text this reader takes again, so a stored date never turns into one it refuses.
    auto num = [&](size_t pos, size_t len, int& out) {
        if (pos + len > t.size()) return false;
        out = 0;
        for (size_t i = pos; i < pos + len; ++i) {
            if (t[i] < '0' || t[i] > '9') return false;
            out = out * 10 + (t[i] - '0');
        }
        return true;
    };
    int y, mo, d, h = 0, mi = 0, s = 0, off = 0;
    // The length test comes first, so the separators can be indexed without a check of their own.
    if (t.size() < 10 || !num(0, 4, y) || t[4] != '-' || !num(5, 2, mo) || t[7] != '-' ||
        !num(8, 2, d))
        return std::nullopt;
    // The month is tested before DaysInMonth uses it as an index.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo)) return std::nullopt;
    size_t p = 10;
    if (p < t.size() && (t[p] == 'T' || t[p] == ' ')) {
        if (!num(p + 1, 2, h) || p + 3 >= t.size() || t[p + 3] != ':' || !num(p + 4, 2, mi))
            return std::nullopt;
        p += 6;
        if (p < t.size() && t[p] == ':') {
            if (!num(p + 1, 2, s)) return std::nullopt;
            p += 3;
            if (p < t.size() && t[p] == '.') {
                ++p;
                // A fraction needs at least one digit, and its value is dropped.
                const size_t digits = p;
                while (p < t.size() && t[p] >= '0' && t[p] <= '9') ++p;
                if (p == digits) return std::nullopt;
            }
        }
        // A leap second (:60) would write back as the next minute, another text.
        if (h > 23 || mi > 59 || s > 59) return std::nullopt;
    }
    if (p < t.size()) {
        if (t[p] == 'Z') {
            ++p;
        } else if (t[p] == '+' || t[p] == '-') {
            int oh, om;
            if (!num(p + 1, 2, oh) || p + 3 >= t.size() || t[p + 3] != ':' || !num(p + 4, 2, om))
                return std::nullopt;
            // Real offsets run from -12:00 to +14:00; allowing up to 18 hours either way, as
            // other readers do, still refuses nonsense such as -99:99.
            if (oh > 18 || om > 59 || (oh == 18 && om > 0)) return std::nullopt;
            off = oh * 60 + om;
            // The sign covers hours and minutes together: -05:30 is -330.
            if (t[p] == '-') off = -off;
            p += 6;
        } else {
            return std::nullopt;
        }
    }
    // Text left over after a valid date is refused.
    if (p != t.size()) return std::nullopt;
    return FromCivil(y, mo, d, h, mi, s, off);
}

WallClock::WallClock() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, tm_mon from 0, and tm_gmtoff is in seconds.
    base_ =
        DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec, static_cast<int>(local.tm_gmtoff / 60));
}

DateTime WallClock::Now(double unscaled) const {
    double elapsed = unscaled - baseUnscaled_ + extraSeconds_;
    // Floors rather than truncates, so an elapsed time of -0.5 counts as -1.
    return base_.AddSeconds(static_cast<int64_t>(std::floor(elapsed)));
}

void WallClock::Set(DateTime at, double unscaled) {
    base_ = at;
    baseUnscaled_ = unscaled;
    // Hours advanced earlier are dropped, or they would shift the new time.
    extraSeconds_ = 0;
}

}  // namespace engine
