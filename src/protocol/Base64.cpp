/*
 * Converts between bytes and base64 text with libsodium, sizing each buffer for the longest result
 * and trimming it afterwards.
 */
#include "protocol/Base64.h"

#include <stdexcept>

#include <sodium.h>

namespace gb {

constexpr int VARIANT = sodium_base64_VARIANT_ORIGINAL;

std::string EncodeBase64(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), VARIANT), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      VARIANT);
    // The encoded length counts a closing zero byte, which is dropped here: 3 bytes need 5, and 4
    // remain.
    text.pop_back();
    return text;
}

std::string DecodeBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    size_t length = 0;
    // With no characters to ignore and no end pointer, a line break or trailing rubbish makes the
    // call fail.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                          nullptr, &length, nullptr, VARIANT) != 0) {
        throw std::runtime_error("the text is not valid base64");
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace gb
