#include "app/util/Compression.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

#include <sodium.h>
#define ZLIB_CONST
#include <zlib.h>

#include "app/config/GameConfig.h"
#include "engine/core/RecordJson.h"

namespace gb::Util {

namespace {

constexpr size_t PREFIX_SIZE = 4;
constexpr uint32_t LARGEST_PAYLOAD = 64 << 20;
constexpr int GZIP_WINDOW_BITS = 16 + MAX_WBITS;
constexpr int BASE64 = sodium_base64_VARIANT_ORIGINAL;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

void Connect(z_stream& stream, std::string_view input, std::string& output) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
}

std::string Gzip(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY);
    const StreamCloser closer(&stream, deflateEnd);
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    Connect(stream, bytes, packed);
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("the data could not be compressed");
    packed.resize(stream.total_out);
    return packed;
}

std::string Gunzip(std::string_view packed, size_t length) {
    z_stream stream{};
    inflateInit2(&stream, GZIP_WINDOW_BITS);
    const StreamCloser closer(&stream, inflateEnd);
    // The spare byte tells a stream that is longer than stated from one that is cut off before its checksum.
    std::string bytes(length + 1, '\0');
    Connect(stream, packed, bytes);
    const int status = inflate(&stream, Z_FINISH);
    const bool isWhole = stream.total_out > length ? status != Z_DATA_ERROR
                                                   : status == Z_STREAM_END && stream.total_out == length;
    if (!isWhole) throw std::runtime_error("the compressed data is damaged or shorter than it claims");
    bytes.resize(length);
    return bytes;
}

}  // namespace

std::string CompressData(std::string_view bytes) {
    if (bytes.size() > LARGEST_PAYLOAD) throw std::runtime_error("the data is too large to pack");
    std::string prefix;
    for (size_t i = 0; i < PREFIX_SIZE; ++i) prefix += static_cast<char>(bytes.size() >> (8 * i));
    return ToBase64(prefix + Gzip(bytes));
}

std::string DecompressData(std::string_view packedText) {
    const std::string packed = FromBase64(packedText);
    if (packed.size() < PREFIX_SIZE) throw std::runtime_error("the compressed data is too short");
    uint32_t length = 0;
    for (size_t i = 0; i < PREFIX_SIZE; ++i) length |= uint32_t{static_cast<uint8_t>(packed[i])} << (8 * i);
    if (length > LARGEST_PAYLOAD) throw std::runtime_error("the compressed data claims an impossible length");
    return Gunzip(std::string_view(packed).substr(PREFIX_SIZE), length);
}

std::string CompressConfigData(std::string_view json) {
    return ToJson(CompressedGameConfigData{CompressData(json)});
}

std::string DecompressConfigData(std::string_view wrapperJson) {
    return DecompressData(FromJson<CompressedGameConfigData>(wrapperJson).data);
}

std::string ToBase64(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), BASE64), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      BASE64);
    text.pop_back();  // The terminator.
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    size_t size = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          " \r\n", &size, nullptr, BASE64) != 0) {
        throw std::runtime_error("the text is not Base64");
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace gb::Util
