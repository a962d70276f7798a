/*
 * Turns the loosely typed JSON arguments of a call into checked C++ values. Each accessor asks Has
 * first, so a missing argument and an explicit null take the same path. The bounds checks go
 * through RequireValid, which throws a Refusal with BAD_REQUEST naming the argument but not its
 * value. Limit and Cursor build on Number and Text, and TrimToPage and TimeText shape what goes
 * back.
 */
#include "localserver/core/Call.h"

#include <charconv>

#include <fmt/chrono.h>

namespace gb::server {
namespace {

constexpr size_t MAX_LIST = 1000;
constexpr int64_t MAX_CURSOR = int64_t{1} << 53;

void RequireValid(bool valid, const char* name) {
    if (!valid) throw Refusal(BAD_REQUEST, fmt::format("\"{}\" has the wrong type or is out of bounds", name));
}

}  // namespace

bool Call::Has(const char* name) const {
    return arguments.contains(name) && !arguments[name].is_null();
}

std::string Call::Text(const char* name, size_t maxBytes) const {
    if (!Has(name)) return {};
    const auto* text = arguments[name].get_ptr<const std::string*>();
    RequireValid(text && text->size() <= maxBytes, name);
    return *text;
}

std::vector<std::string> Call::Texts(const char* name) const {
    if (!Has(name)) return {};
    RequireValid(arguments[name].is_array() && arguments[name].size() <= MAX_LIST, name);
    return arguments[name];
}

int64_t Call::Number(const char* name, int64_t min, int64_t max) const {
    if (!Has(name)) return 0;
    const Json& value = arguments[name];
    // An unsigned value above the int64_t range turns negative when converted:
    // 18446744073709551615 would read as -1 and could pass the bounds below.
    RequireValid(value.is_number_integer() && !(value.is_number_unsigned() && value.get<int64_t>() < 0), name);
    const int64_t number = value;
    RequireValid(number >= min && number <= max, name);
    return number;
}

bool Call::Flag(const char* name) const {
    return Has(name) && arguments[name].get<bool>();
}

int Call::Limit() const {
    const int64_t limit = Number("limit", 0);
    // Number has already refused a negative limit. 0 or 250 gives 100, and 20 stays 20.
    return limit == 0 || limit > MAX_ITEMS ? MAX_ITEMS : limit;
}

int64_t Call::Cursor() const {
    const std::string text = Text("cursor");
    if (text.empty()) return 0;
    int64_t cursor = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cursor);
    // Parsing stops at the first character that is no digit, so "12x" leaves `end` short of the
    // text's end and is refused.
    RequireValid(error == std::errc{} && end == text.data() + text.size(), "cursor");
    // Both bounds are exclusive and far inside int64_t, so a handler can negate a cursor without
    // overflow.
    RequireValid(cursor > -MAX_CURSOR && cursor < MAX_CURSOR, "cursor");
    return cursor;
}

bool TrimToPage(std::vector<Row>& rows, int limit) {
    if (std::ssize(rows) <= limit) return false;
    rows.resize(limit);
    return true;
}

std::string TimeText(int64_t seconds) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(static_cast<std::time_t>(seconds)));
}

}  // namespace gb::server
