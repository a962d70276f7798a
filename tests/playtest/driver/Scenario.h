#pragma once

#include <map>
#include <string>

#include "playtest/driver/Player.h"
#include "playtest/driver/Playtest.h"

/// Makes `function` the scenario of that name. List it in tests/CMakeLists.txt too, for CI to run it.
#define GB_SCENARIO(name, function) \
    [[maybe_unused]] static const bool IS_REGISTERED_##function = gb::Scenarios().emplace(name, function).second

namespace gb {

using Scenario = void (*)(Playtest& test, Player& player);

inline std::map<std::string, Scenario>& Scenarios() {
    static std::map<std::string, Scenario> scenarios;
    return scenarios;
}

}  // namespace gb
