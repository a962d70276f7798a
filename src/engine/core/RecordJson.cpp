/*
 * Reads and writes the plain values at the leaves of a record, under the templates that walk its
 * fields. Each Read checks the kind of JSON through Expect before taking the value. A mismatch
 * throws a ShapeError that points at the offending node, and Refuse later turns that node into a
 * line of the source text.
 */
#include "engine/core/RecordJson.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/ParseText.h"

namespace gb::json_detail {
namespace {

// Axes that are absent or null keep what they held: {"x": 3} read over (1, 1) gives (3, 1). Errors
// carry the key of the whole vector or colour, not the axis name.
void ReadAxes(const Json& json, std::string_view key, std::initializer_list<std::pair<const char*, float*>> axes) {
    Expect(json.is_object(), json, key, "an object");
    for (const auto& [name, axis] : axes) {
        if (const Json* member = FindMember(json, name)) Read(*member, *axis, key);
    }
}

}  // namespace

// The base is built first and copies `problem` before the member moves it away. `at` points into
// the parsed tree, so it may be followed only while that tree lives; FromJsonFile holds the tree
// outside its try block for this.
ShapeError::ShapeError(const Json& at, std::string problem)
    : std::runtime_error("JSON: " + problem), at(&at), problem(std::move(problem)) {}

void Expect(bool isRightKind, const Json& json, std::string_view key, const char* kind) {
    if (!isRightKind) throw ShapeError(json, fmt::format("{} should be {}", key, kind));
}

// `root` must be the very tree that the error points into, parsed from `text`. A line of 0 leaves
// the number out of the message.
void Refuse(const ShapeError& error, std::string_view text, std::string_view file, const Json& root) {
    const int line = LineOfJson(text, root, *error.at);
    if (line == 0) throw std::runtime_error(fmt::format("{}: {}", file, error.problem));
    throw std::runtime_error(fmt::format("{}:{}: {}", file, line, error.problem));
}

// A null counts as missing, so callers that skip a missing member keep the default for both.
const Json* FindMember(const Json& object, std::string_view key) {
    const auto member = object.find(key);
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

Json Write(float value) {
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(value)) return 0.0;
    // Widened directly, 0.1f would print as 0.10000000149011612.
    return ParseText<double>(fmt::format("{}", value));
}

Json Write(Vec2 value) {
    return {{"x", Write(value.x)}, {"y", Write(value.y)}};
}

Json Write(Vec3 value) {
    return {{"x", Write(value.x)}, {"y", Write(value.y)}, {"z", Write(value.z)}};
}

Json Write(Color value) {
    return {{"r", Write(value.r)}, {"g", Write(value.g)}, {"b", Write(value.b)}, {"a", Write(value.a)}};
}

void Read(const Json& json, bool& value, std::string_view key) {
    Expect(json.is_boolean(), json, key, "true or false");
    value = json.get<bool>();
}

void Read(const Json& json, double& value, std::string_view key) {
    Expect(json.is_number(), json, key, "a number");
    value = json.get<double>();
}

void Read(const Json& json, float& value, std::string_view key) {
    double wide = 0;
    Read(json, wide, key);
    // Checked before narrowing, because casting a double beyond the float range, such as 1e39, is
    // undefined.
    Expect(std::abs(wide) <= std::numeric_limits<float>::max(), json, key, "a smaller number");
    value = static_cast<float>(wide);
}

void Read(const Json& json, std::string& value, std::string_view key) {
    Expect(json.is_string(), json, key, "a text");
    value = json.get<std::string>();
}

void Read(const Json& json, Vec2& value, std::string_view key) {
    ReadAxes(json, key, {{"x", &value.x}, {"y", &value.y}});
}

void Read(const Json& json, Vec3& value, std::string_view key) {
    ReadAxes(json, key, {{"x", &value.x}, {"y", &value.y}, {"z", &value.z}});
}

void Read(const Json& json, Color& value, std::string_view key) {
    ReadAxes(json, key, {{"r", &value.r}, {"g", &value.g}, {"b", &value.b}, {"a", &value.a}});
}

// Takes any kind of JSON as it is, so there is nothing to check and no key to name.
void Read(const Json& json, Json& value, std::string_view) {
    value = json;
}

// Integers are taken directly, since a double is exact only up to 2^53. Other numbers lose their
// fraction towards zero, 2.9 to 2 and -2.9 to -2, and must lie within 2^63 for the cast to be
// defined. The integral Read handles unsigned values itself and checks the narrower type's range
// afterwards.
int64_t ReadSigned(const Json& json, std::string_view key) {
    if (json.is_number_integer()) return json.get<int64_t>();
    double number = 0;
    Read(json, number, key);
    Expect(std::abs(number) < 0x1p63, json, key, "a smaller number");
    return static_cast<int64_t>(number);
}

}  // namespace gb::json_detail
