/*
 * Packs bytes into base64 text and back, using gzip behind a four-byte length. The length tells
 * DecompressData how much room to set aside, and is checked against a limit before anything is
 * allocated.
 */
#include "protocol/CompressedText.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

#include "protocol/Base64.h"

namespace gb {

constexpr size_t PREFIX_BYTES = 4;
constexpr uint32_t MAX_BYTES = 64 << 20;
// Adding 16 to the window bits asks zlib for a gzip header and checksum.
constexpr int GZIP_WINDOW = 16 + MAX_WBITS;
constexpr int MEMORY_LEVEL = 8;

std::string CompressData(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW, MEMORY_LEVEL, Z_DEFAULT_STRATEGY)) {
        throw std::runtime_error("there is not enough memory to compress");
    }
    // Frees zlib's state on every way out, the throws included.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> end(&stream, deflateEnd);

    // The bound is asked for after the set-up, so it allows for the gzip wrapper and one deflate
    // call can finish the job.
    std::string packed(PREFIX_BYTES + deflateBound(&stream, bytes.size()), '\0');
    // Lowest byte first: a size of 300 is stored as 44, 1, 0, 0.
    for (size_t i = 0; i < PREFIX_BYTES; ++i) packed[i] = static_cast<char>(bytes.size() >> (8 * i));
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = bytes.size();
    stream.next_out = reinterpret_cast<Bytef*>(packed.data() + PREFIX_BYTES);
    stream.avail_out = packed.size() - PREFIX_BYTES;
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("the data could not be compressed");
    packed.resize(PREFIX_BYTES + stream.total_out);
    return EncodeBase64(packed);
}

std::string DecompressData(std::string_view packedText) {
    const std::string packed = DecodeBase64(packedText);
    if (packed.size() < PREFIX_BYTES) throw std::runtime_error("the compressed text is too short");
    uint32_t length = 0;
    // The cast to uint8_t keeps a byte above 127 from being extended with sign bits.
    for (size_t i = 0; i < PREFIX_BYTES; ++i) length |= uint32_t{static_cast<uint8_t>(packed[i])} << (8 * i);
    if (length > MAX_BYTES) throw std::runtime_error("the compressed text claims an impossible length");

    z_stream stream{};
    if (inflateInit2(&stream, GZIP_WINDOW)) throw std::runtime_error("there is not enough memory to decompress");
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> end(&stream, inflateEnd);

    // The spare byte lets a stream of exactly the promised length run on to its checksum.
    std::string bytes(length + 1, '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data() + PREFIX_BYTES);
    stream.avail_in = packed.size() - PREFIX_BYTES;
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = bytes.size();
    const int result = inflate(&stream, Z_FINISH);
    // A full buffer also counts as intact: with a stated length of 300, a longer stream fills all
    // 301 bytes and is cut to 300. Input that stops early leaves room over and is refused.
    const bool intact = result == Z_STREAM_END || (result == Z_BUF_ERROR && stream.avail_out == 0);
    if (!intact || stream.total_out < length) throw std::runtime_error("the compressed text is damaged");
    bytes.pop_back();
    return bytes;
}

}  // namespace gb
