#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace gb {

/// A JSON document whose objects keep their keys in the order written.
using Json = nlohmann::ordered_json;

/// Throws std::runtime_error on malformed text and on nesting deep enough to threaten the stack.
Json ParseJson(std::string_view text);

/// Compact text. Bytes that are not UTF-8 are replaced, so this never throws.
std::string DumpJson(const Json& json);

}  // namespace gb
