#pragma once

#include <string>

namespace gb {

/// A random UUID in lower case. It comes from the system, not the engine's seed, since some serve as credentials.
std::string NewGuid();

}  // namespace gb
