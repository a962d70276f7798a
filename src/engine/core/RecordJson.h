#pragma once

#include <concepts>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Record.h"

// Records as JSON: keys in declared order, enums as integers, floats in their shortest form. A field may be a
// number, bool, enum, string, vector (x, y, z), colour, Json, record, or a std::vector, std::optional,
// std::shared_ptr or string-keyed std::map of these. Include this from .cpp files only: it is slow to compile.
namespace gb {

template <Record T>
std::string ToJson(const T& record);

/// Missing keys and nulls keep their defaults and unknown keys are ignored. Throws std::runtime_error, naming the
/// key, on malformed text or a value of the wrong kind.
template <Record T>
T FromJson(std::string_view text);

/// The same for the text of a file, whose errors start with its name and line: "db/db.json:12: health should be a
/// number".
template <Record T>
T FromJsonFile(std::string_view text, std::string_view file);

template <class T>
Json ToJsonValue(const T& value);

/// Reads over what `value` holds; lists are replaced whole.
template <class T>
void ReadJson(const Json& json, T& value, std::string_view key = "the record");

namespace json_detail {

/// A value of the wrong kind, and where it is.
struct ShapeError : std::runtime_error {
    ShapeError(const Json& at, std::string problem);

    const Json* at;
    std::string problem;
};

/// Throws ShapeError about `json` unless it is of the right kind.
void Expect(bool isRightKind, const Json& json, std::string_view key, const char* kind);
[[noreturn]] void Refuse(const ShapeError& error, std::string_view text, std::string_view file, const Json& root);
const Json* FindMember(const Json& object, std::string_view key);

Json Write(float value);
Json Write(Vec2 value);
Json Write(Vec3 value);
Json Write(Color value);

void Read(const Json& json, bool& value, std::string_view key);
void Read(const Json& json, float& value, std::string_view key);
void Read(const Json& json, double& value, std::string_view key);
void Read(const Json& json, std::string& value, std::string_view key);
void Read(const Json& json, Vec2& value, std::string_view key);
void Read(const Json& json, Vec3& value, std::string_view key);
void Read(const Json& json, Color& value, std::string_view key);
void Read(const Json& json, Json& value, std::string_view key);
int64_t ReadSigned(const Json& json, std::string_view key);

template <std::integral T>
void Read(const Json& json, T& value, std::string_view key) {
    if (json.is_number_unsigned()) {
        Expect(std::in_range<T>(json.get<uint64_t>()), json, key, "a smaller number");
        value = static_cast<T>(json.get<uint64_t>());
    } else {
        const int64_t number = ReadSigned(json, key);
        Expect(std::in_range<T>(number), json, key, "a number in range");
        value = static_cast<T>(number);
    }
}

template <class T>
concept Nullable = IS_A<T, std::optional> || IS_A<T, std::shared_ptr>;

template <class T>
concept SpeciallyWritten =
    std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

}  // namespace json_detail

template <class T>
Json ToJsonValue(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        ForEachField(value, [&](std::string_view name, const auto& field) { object[name] = ToJsonValue(field); });
        return object;
    } else if constexpr (IS_A<T, std::vector>) {
        Json array = Json::array();
        for (const typename T::value_type& item : value) array.push_back(ToJsonValue(item));
        return array;
    } else if constexpr (IS_A<T, std::map>) {
        Json object = Json::object();
        for (const auto& [name, item] : value) object[name] = ToJsonValue(item);
        return object;
    } else if constexpr (json_detail::Nullable<T>) {
        return value ? ToJsonValue(*value) : Json();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (json_detail::SpeciallyWritten<T>) {
        return json_detail::Write(value);
    } else {
        return value;
    }
}

template <class T>
void ReadJson(const Json& json, T& value, std::string_view key) {
    if constexpr (Record<T>) {
        json_detail::Expect(json.is_object(), json, key, "an object");
        ForEachField(value, [&](std::string_view name, auto& field) {
            if (const Json* member = json_detail::FindMember(json, name)) ReadJson(*member, field, name);
        });
    } else if constexpr (IS_A<T, std::vector>) {
        json_detail::Expect(json.is_array(), json, key, "an array");
        value.clear();
        for (const Json& member : json) {
            typename T::value_type item{};
            ReadJson(member, item, key);
            value.push_back(std::move(item));
        }
    } else if constexpr (IS_A<T, std::map>) {
        json_detail::Expect(json.is_object(), json, key, "an object");
        value.clear();
        for (const auto& member : json.items()) ReadJson(member.value(), value[member.key()], key);
    } else if constexpr (IS_A<T, std::optional>) {
        ReadJson(json, value ? *value : value.emplace(), key);
    } else if constexpr (IS_A<T, std::shared_ptr>) {
        if (!value) value = std::make_shared<typename T::element_type>();
        ReadJson(json, *value, key);
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        json_detail::Read(json, number, key);
        value = static_cast<T>(number);
    } else {
        json_detail::Read(json, value, key);
    }
}

template <Record T>
std::string ToJson(const T& record) {
    return DumpJson(ToJsonValue(record));
}

template <Record T>
T FromJson(std::string_view text) {
    T record{};
    ReadJson(ParseJson(text), record);
    return record;
}

template <Record T>
T FromJsonFile(std::string_view text, std::string_view file) {
    const Json json = ParseJsonFile(text, file);
    T record{};
    try {
        ReadJson(json, record);
    } catch (const json_detail::ShapeError& error) {
        json_detail::Refuse(error, text, file, json);
    }
    return record;
}

}  // namespace gb
