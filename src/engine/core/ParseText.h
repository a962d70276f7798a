#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

// Values as a person writes them in a template or a settings file. Each throws std::runtime_error, saying what it
// expected. A type joins by declaring its own ParseInto.
namespace gb {

void ParseInto(std::string_view text, bool& value);
void ParseInto(std::string_view text, int& value);
void ParseInto(std::string_view text, int64_t& value);
void ParseInto(std::string_view text, float& value);
void ParseInto(std::string_view text, double& value);
void ParseInto(std::string_view text, std::string& value);
void ParseInto(std::string_view text, Color& value);

/// Numbers apart by blanks; a single number stands for every axis.
void ParseInto(std::string_view text, Vec2& value);
void ParseInto(std::string_view text, Vec3& value);
void ParseInto(std::string_view text, Vec4& value);

int ParseEnumMember(std::string_view text, std::span<const EnumMember> members);

template <NamedEnum E>
void ParseInto(std::string_view text, E& value) {
    value = static_cast<E>(ParseEnumMember(text, EnumMembers<E>()));
}

template <class T>
concept Parsable = requires(std::string_view text, T& value) { ParseInto(text, value); };

/// Items apart by commas or, when there is no comma, by blanks.
template <Parsable T>
void ParseInto(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view item : Words(text, text.find(',') == text.npos ? BLANKS : ",")) {
        T value{};
        ParseInto(Trim(item), value);
        values.push_back(std::move(value));
    }
}

template <class T>
T ParseText(std::string_view text) {
    T value{};
    ParseInto(text, value);
    return value;
}

}  // namespace gb
