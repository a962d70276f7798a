#pragma once

#include <string_view>

namespace gb::server {

/// The continent of a country given as two capital letters; empty for any other text.
std::string_view RegionOf(std::string_view country);

}  // namespace gb::server
