#pragma once

#include <string>
#include <string_view>

namespace gb {

/// A byte that is not UTF-8 becomes a question mark.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace gb
