#pragma once

#include <exception>

namespace gb {

/// A reader may refuse bytes it cannot take, by throwing; but it must say why. A refusal without a reason is a
/// finding, like a crash.
inline void RequireReason(const std::exception& refusal) {
    if (*refusal.what() == '\0') __builtin_trap();
}

}  // namespace gb
