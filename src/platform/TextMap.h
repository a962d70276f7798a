#pragma once

#include <string>

#include "engine/core/Json.h"

namespace gb {

/// Texts by name, in the order in which the names were first set.
using TextMap = nlohmann::ordered_map<std::string, std::string>;

}  // namespace gb
