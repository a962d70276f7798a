#pragma once

#include <string>
#include <string_view>

// The packed text of cloud saves and profile pictures: Base64 of the payload's length (32 bits, little-endian)
// followed by its gzip stream. Unpacking throws std::runtime_error on anything damaged.
namespace gb::Util {

std::string CompressData(std::string_view bytes);
/// Data beyond the stated length is ignored; less than that is an error.
std::string DecompressData(std::string_view packedText);

/// JSON text to {"data": packed text} and back.
std::string CompressConfigData(std::string_view json);
std::string DecompressConfigData(std::string_view wrapperJson);

/// Standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

}  // namespace gb::Util
