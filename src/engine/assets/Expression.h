#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace gb {

/// Gives a variable's text, or throws when there is none of that name.
using VariableLookup = std::function<std::string(std::string_view name)>;

/// Replaces `$name` and `${name}` by the variable, `$(1 + name)` by the result, and `$$` by a dollar sign.
/// Arithmetic has + - * / % < > = (1 when true), brackets, and sin, cos (of degrees), abs, floor, sqrt and rand (a
/// number in [0, 1) that follows from its argument). Throws std::runtime_error on a mistake.
std::string Substitute(std::string_view text, const VariableLookup& lookup);

}  // namespace gb
