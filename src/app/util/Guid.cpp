/*
 * Builds a version 4 UUID from random_device draws.
 */
#include "app/util/Guid.h"

#include <random>

#include <fmt/format.h>

namespace gb {

std::string NewGuid() {
    std::random_device draw;
    const auto half = [&] { return draw() & 0xFFFF; };
    // Twelve random bits follow the fixed version digit 4. The variant below sets the top two bits
    // to 10, so its group starts with 8, 9, a or b.
    const unsigned version = 0x4000 | (half() >> 4);
    const unsigned variant = 0x8000 | (half() >> 2);
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", draw(), half(), version, variant, half(), draw());
}

}  // namespace gb
