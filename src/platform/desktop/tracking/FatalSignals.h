#pragma once

#include <filesystem>
#include <string>

namespace gb {

inline constexpr int MAX_STACK_FRAMES = 64;

/// From now on a crash writes the heading, the signal and the stack to the file, for its owner alone, and then goes to
/// whoever handled it before. Calls of these two must not overlap.
void ReportFatalSignals(const std::filesystem::path& file, const std::string& heading);
void StopReportingFatalSignals();

}  // namespace gb
