#pragma once

#include <string>
#include <utility>
#include <vector>

namespace gb {

class LogHistory;

/// A page that stands alone, with the machine's description at its foot. All log text is escaped.
std::string LogAsHtml(const LogHistory& history);
/// "log_2026-01-31 18.05.59.htm", by the local time.
std::string LogFileName();
/// Labels and values.
std::vector<std::pair<std::string, std::string>> DescribeHardware();

}  // namespace gb
