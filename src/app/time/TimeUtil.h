#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

/// Times and durations are milliseconds; times count from 1970-01-01 UTC.
namespace gb::TimeUtil {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

inline constexpr int64_t secondMS = 1000;
inline constexpr int64_t minuteMS = 60 * secondMS;
inline constexpr int64_t hourMS = 60 * minuteMS;
inline constexpr int64_t dayMS = 24 * hourMS;

struct DurationStyle {
    /// "1d 1h" rather than "25:01:01". The other options apply to the long format.
    bool isLongFormat = false;
    bool isLongWord = false;
    bool enableDay = false;
    /// The most units written.
    int count = 2;
    bool useSpace = false;
    /// "2-day".
    bool useDash = false;
    /// "2 days".
    bool splitAnnot = false;
    bool useNewLine = false;
    bool enableSecond = true;
    /// Overrules `isLongWord`.
    bool isNewFormat = false;
};

std::string TimeToString(int64_t duration, const DurationStyle& style);
/// "25:01:01".
std::string ToTimeString(int64_t duration);
/// "1d 1h".
std::string NewToTimeString(int64_t duration);
std::string ToShortDigitalString(int64_t duration, bool useSpace, int count);
/// "1day 1hour".
std::string ToLongDigitalString(int64_t duration);
/// "02:05"; hours are dropped.
std::string ToCountdownString(int64_t duration);
/// "01:02:03", "01:02" or "05"; days are dropped.
std::string ToCountdownStringLong(int64_t duration);

inline int DaysDifference(int64_t from, int64_t to) {
    return static_cast<int>(to / dayMS - from / dayMS);
}
inline bool IsSameDay(int64_t first, int64_t second) {
    return DaysDifference(first, second) == 0;
}
inline int64_t SecondToMs(int seconds) {
    return seconds * secondMS;
}
inline double MillisecondsSinceEpoch(DateTime time) {
    return static_cast<double>(time.time_since_epoch().count());
}
inline DateTime DateTimeSinceEpoch(double milliseconds) {
    return DateTime(std::chrono::milliseconds(static_cast<int64_t>(milliseconds)));
}
/// The same time when it is that day already.
DateTime GetNextWeekday(DateTime time, std::chrono::weekday day);

/// "31/12/2025", and then " 09:05:00" in the long format.
std::string ToDateString(int64_t time, bool isLongFormat);
/// "2025-12-31T9:05:00.000Z".
std::string DatetimeToString(DateTime time);
bool IsValidStringToDatetime(std::string_view text);
/// Throws std::runtime_error on any other form, as does the next.
DateTime StringToDatetime(std::string_view text);
/// "2025-12-31T09:05:00Z".
DateTime ServerStringToDatetime(std::string_view text);
/// In `form`, such as "yyyy-MM-dd", each of the letters yMdHmsf is a digit. Throws std::runtime_error on a mismatch.
DateTime ParseDatetime(std::string_view text, std::string_view form);

}  // namespace gb::TimeUtil
