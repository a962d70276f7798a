#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace gb {

/// A JSON document whose objects keep their keys in the order written.
using Json = nlohmann::ordered_json;

/// Throws std::runtime_error on malformed text and on nesting deep enough to threaten the stack.
Json ParseJson(std::string_view text);

/// The same for the text of a file, whose errors start with its name and line: "db/db.json:12: malformed JSON".
Json ParseJsonFile(std::string_view text, std::string_view file);

/// The line, from 1, on which `value` is written, where `root` was parsed from `text` and holds `value`. 0 when it
/// does not. It reads the text again, so it is for error messages only.
int LineOfJson(std::string_view text, const Json& root, const Json& value);

/// Compact text. Bytes that are not UTF-8 are replaced, so this never throws.
std::string DumpJson(const Json& json);

}  // namespace gb
