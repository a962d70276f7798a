#pragma once

#include <string>
#include <string_view>

namespace gb {

/// The standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view bytes);

/// Throws std::runtime_error on text that is not base64.
std::string DecodeBase64(std::string_view text);

}  // namespace gb
