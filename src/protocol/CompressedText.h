#pragma once

#include <string>
#include <string_view>

namespace gb {

/// Packs bytes as text: base64 of their count (32 bits, little-endian) followed by their gzip stream.
std::string CompressData(std::string_view bytes);

/// Throws std::runtime_error on damaged text, on a count that is negative or above 64 MiB, and on a stream that
/// holds fewer bytes than the count promises. Bytes beyond the count are ignored.
std::string DecompressData(std::string_view packedText);

}  // namespace gb
