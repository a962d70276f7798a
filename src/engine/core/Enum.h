#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enum class whose members can be named and parsed. A member may be given a decimal value.
#define GB_ENUM(Name, ...) GB_ENUM_WITH(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define GB_NESTED_ENUM(Name, ...) GB_ENUM_WITH(friend, Name, __VA_ARGS__)

#define GB_ENUM_WITH(specifier, Name, ...)                         \
    enum class Name : int { __VA_ARGS__ };                         \
    [[maybe_unused]] specifier const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                       \
    }                                                              \
    static_assert(true)

namespace gb {

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

struct EnumMember {
    std::string_view name;
    int value;
};

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration);

/// In declaration order.
template <NamedEnum E>
const std::vector<EnumMember>& EnumMembers() {
    static const std::vector<EnumMember> members = ParseEnumDeclaration(EnumDeclaration(E{}));
    return members;
}

/// A value that no member has gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.value == static_cast<int>(value)) return std::string(member.name);
    }
    return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.name == name) return static_cast<E>(member.value);
    }
    return std::nullopt;
}

}  // namespace gb
