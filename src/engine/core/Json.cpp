#include "engine/core/Json.h"

#include <stdexcept>

namespace gb {

constexpr int MAX_DEPTH = 64;

Json ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_DEPTH) throw std::runtime_error("JSON is nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a token.
        throw std::runtime_error("malformed JSON at byte " + std::to_string(error.byte));
    } catch (const Json::exception&) {
        throw std::runtime_error("JSON holds a number out of range");
    }
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace gb
