#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace gb {

inline constexpr std::string_view BLANKS = " \t\r\n";

std::string_view Trim(std::string_view text);

/// The pieces between any of the `separators`, without the empty ones.
std::vector<std::string_view> Words(std::string_view text, std::string_view separators = BLANKS);

/// The pieces between each `separator`, the empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The line, from 1, that holds the byte at `offset`: what an error about a text file names.
int LineAt(std::string_view text, size_t offset);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// The type as the source spells it, for error messages.
std::string TypeName(const std::type_info& type);

}  // namespace gb
