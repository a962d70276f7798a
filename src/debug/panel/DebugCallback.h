#pragma once

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace gb {

/// A callback with the name by which a remote client calls it. Without a name it works on the device only.
template <class Signature>
struct DebugCallback {
    std::string name;
    std::function<Signature> call;
};

/// None unless the whole text is one finite number.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace gb
