/*
 * Turns millisecond durations into display text, and converts points in time to and from text.
 * Durations pass through TimeToString, which chooses between unit text built by LongText and clock
 * digits from ToCountdownString. Times are read by Parse, which checks text against a form one
 * character at a time, and written by Write. Parse reports a mismatch as an empty optional; the
 * public readers turn that into a std::runtime_error, while IsValidStringToDatetime only tests for
 * it.
 */
#include "app/time/TimeUtil.h"

#include <array>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

namespace gb::TimeUtil {

using namespace std::chrono;

namespace {

constexpr char EXACT_FORM[] = "yyyy-MM-ddTHH:mm:ss.fffZ";
// One character shorter than EXACT_FORM: it matches what DatetimeToString writes before ten
// o'clock, where the hour has a single digit.
constexpr char EXACT_FORM_EARLY[] = "yyyy-MM-ddTH:mm:ss.fffZ";
constexpr char SERVER_FORM[] = "yyyy-MM-ddTHH:mm:ssZ";

std::string UnitText(int64_t amount, std::string_view word, const DurationStyle& style) {
    std::string text = std::to_string(amount) + (style.useDash ? "-" : "") + (style.splitAnnot ? " " : "");
    if (!style.isLongWord || style.isNewFormat) return text + word[0];
    // Amounts of 0 and 1 stay singular, and so does every dashed amount: "2-day", but "2days".
    return text.append(word).append(amount < 2 || style.useDash ? "" : "s");
}

std::string LongText(int64_t duration, const DurationStyle& style) {
    static constexpr std::array WORDS{"day", "hour", "minute", "second"};
    // Without days this stays 0, so the hours carry the whole duration: 90,000,000 ms gives 25
    // hours rather than 1 day and 1 hour.
    const int64_t days = style.enableDay ? duration / dayMS : 0;
    const std::array amounts{days, (duration - days * dayMS) / hourMS, duration % hourMS / minuteMS,
                             duration % minuteMS / secondMS};
    std::string text;
    int left = style.count;
    for (size_t unit = 0; unit < (style.enableSecond ? 4 : 3) && left > 0; ++unit) {
        // Lets a zero through for the seconds when hours and minutes are zero too, so that 500 ms
        // reads "0s" instead of nothing.
        const bool isZeroSeconds = unit == 3 && amounts[1] == 0 && amounts[2] == 0;
        // A skipped unit does not use up the count: 1 day and 5 minutes with a count of 2 gives
        // both "1d" and "5m".
        if (amounts[unit] <= 0 && !isZeroSeconds) continue;
        if (!text.empty() && style.useSpace) text += ' ';
        if (unit > 0 && amounts[unit - 1] > 0 && style.useNewLine) text += '\n';
        text += UnitText(amounts[unit], WORDS[unit], style);
        --left;
    }
    return text;
}

/// In `form`, each of the letters yMdHmsf is one digit of its field; anything else stands for itself.
std::optional<DateTime> Parse(std::string_view text, std::string_view form) {
    if (text.size() != form.size()) return std::nullopt;
    std::array<int, 7> fields{};
    for (size_t i = 0; i < form.size(); ++i) {
        const size_t field = std::string_view("yMdHmsf").find(form[i]);
        if (field == std::string_view::npos) {
            if (text[i] != form[i]) return std::nullopt;
        } else {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            // Digits shift in from the left, so "2025" grows as 2, 20, 202, 2025.
            fields[field] = fields[field] * 10 + (text[i] - '0');
        }
    }
    const auto [y, m, d, hour, minute, second, millisecond] = fields;
    const year_month_day date = year(y) / m / d;
    // A field that the form lacks is still 0 here. That suits the clock fields, but month 0 or day
    // 0 is no date, so a form without M or d never matches.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(millisecond);
}

std::optional<DateTime> ParseExact(std::string_view text) {
    // The length alone picks the form: 24 characters mean a two-digit hour. Any other length goes
    // to the shorter form, where Parse rejects all but 23.
    return Parse(text, text.size() == std::string_view(EXACT_FORM).size() ? EXACT_FORM : EXACT_FORM_EARLY);
}

DateTime Require(std::optional<DateTime> time, std::string_view text, std::string_view form) {
    if (!time) throw std::runtime_error(fmt::format("\"{}\" is not a time of the form {}", text, form));
    return *time;
}

/// The places are year, month, day, hour, minute, second and millisecond.
std::string Write(DateTime time, std::string_view form) {
    // Rounds towards the past, so the clock part is not negative even for times before 1970.
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    return fmt::format(fmt::runtime(form), static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count(), clock.subseconds().count());
}

}  // namespace

std::string TimeToString(int64_t duration, const DurationStyle& style) {
    if (style.isLongFormat) return LongText(duration, style);
    // The hours appear only from one hour up: 65,000 ms gives "01:05" and 3,665,000 ms gives
    // "01:01:05".
    return (duration >= hourMS ? fmt::format("{:02}:", duration / hourMS) : "") + ToCountdownString(duration);
}

std::string ToTimeString(int64_t duration) {
    return TimeToString(duration, {});
}

std::string NewToTimeString(int64_t duration) {
    return ToShortDigitalString(duration, true, 2);
}

std::string ToShortDigitalString(int64_t duration, bool useSpace, int count) {
    return TimeToString(duration, {.isLongFormat = true, .enableDay = true, .count = count, .useSpace = useSpace});
}

std::string ToLongDigitalString(int64_t duration) {
    return TimeToString(duration, {.isLongFormat = true, .isLongWord = true, .enableDay = true, .useSpace = true});
}

std::string ToCountdownString(int64_t duration) {
    return fmt::format("{:02}:{:02}", duration % hourMS / minuteMS, duration % minuteMS / secondMS);
}

std::string ToCountdownStringLong(int64_t duration) {
    // The branch below sees only what is left of the day, so 1 day and 5 seconds gives "05".
    duration %= dayMS;
    return duration < minuteMS ? fmt::format("{:02}", duration / secondMS) : ToTimeString(duration);
}

DateTime GetNextWeekday(DateTime time, weekday day) {
    // Subtracting weekdays wraps round the week and gives 0 to 6 days, so the result never lies
    // before the given time and keeps its time of day. Friday to Monday adds 3.
    return time + (day - weekday(floor<days>(time)));
}

std::string ToDateString(int64_t time, bool isLongFormat) {
    return Write(DateTime(milliseconds(time)),
                 isLongFormat ? "{2:02}/{1:02}/{0:04} {3:02}:{4:02}:{5:02}" : "{2:02}/{1:02}/{0:04}");
}

std::string DatetimeToString(DateTime time) {
    return Write(time, "{0:04}-{1:02}-{2:02}T{3}:{4:02}:{5:02}.{6:03}Z");
}

bool IsValidStringToDatetime(std::string_view text) {
    return ParseExact(text).has_value();
}

DateTime StringToDatetime(std::string_view text) {
    return Require(ParseExact(text), text, EXACT_FORM_EARLY);
}

DateTime ServerStringToDatetime(std::string_view text) {
    return Require(Parse(text, SERVER_FORM), text, SERVER_FORM);
}

DateTime ParseDatetime(std::string_view text, std::string_view form) {
    if (const auto time = Parse(text, form)) return *time;
    throw std::runtime_error("\"" + std::string(text) + "\" is not a time of the form " + std::string(form));
}

}  // namespace gb::TimeUtil
