#pragma once

#include <string>
#include <vector>

namespace gb {

/// Runs a program found on the PATH, without a shell, and returns what it printed on both of its outputs.
/// Throws, quoting that text, when it cannot start or does not exit with 0. May be called from any thread.
std::string RunProcess(const std::vector<std::string>& command);

}  // namespace gb
