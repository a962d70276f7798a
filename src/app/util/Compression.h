#pragma once

#include <string>
#include <string_view>

#include "protocol/CompressedText.h"

namespace gb::Util {

using gb::CompressData;
using gb::DecompressData;

/// JSON text to {"data": packed text}.
std::string CompressConfigData(std::string_view json);
/// Throws std::runtime_error on anything damaged.
std::string DecompressConfigData(std::string_view wrapperJson);

}  // namespace gb::Util
