#include "debug/console/LogExport.h"

#include <fmt/chrono.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "debug/console/LogHistory.h"
#include "engine/core/Strings.h"

namespace gb {
namespace {

constexpr char HEADER[] = R"(<!DOCTYPE html>
<html><head><meta charset='utf-8'><title>Gearbout log</title><style>
body { background: #27272e; color: white; font: 14px monospace; }
.log-row:nth-child(even) { background: #32323d; }
.header { display: flex; gap: 1em; white-space: pre-wrap; }
.time { min-width: 6em; color: #9a9cb0; }
.stacktrace { margin-left: 8em; color: #9a9cb0; }
.header-error, .header-exception { color: #ff8f1f; }
.header-assert { color: #30a3ff; }
.header-warning { color: yellow; }
</style></head><body>
)";

std::string Escape(std::string_view text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::string ToHTMLTable(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string table = "<table class='table'><tbody>\n";
    for (const auto& [label, value] : rows)
        table += fmt::format("<tr><td>{}</td><td>{}</td></tr>\n", label, Escape(value));
    return table + "</tbody></table>\n";
}

}  // namespace

std::string LogAsHtml(const LogHistory& history) {
    constexpr const char* CLASS_OF_TYPE[] = {"error", "assert", "warning", "info", "exception"};
    const std::time_t start = std::chrono::system_clock::to_time_t(history.gameStartTime);
    std::string page = HEADER;
    for (const LogHistoryItem& item : history.logItems) {
        page += fmt::format(
            "<div class='log-row'><div class='header header-{}'><span class='selected-marker'></span>"
            "<div class='time' title='{:%x %X}'>{}</div><div class='header-text'>{}</div></div>\n"
            "<div class='stacktrace'>{}</div></div>\n",
            CLASS_OF_TYPE[static_cast<int>(item.type)], fmt::localtime(start + static_cast<std::time_t>(item.time)),
            item.time, Escape(Trim(item.logMessage)), ReplaceAll(Escape(item.stackTrace), "\n", "<br>"));
    }
    std::vector<std::pair<std::string, std::string>> general{{"Game version", GEARBOUT_VERSION}, {"Platform", "Linux"}};
    if (const char* user = std::getenv("USER"); user && *user) general.emplace_back("Username", user);
    return page + ToHTMLTable(general) + ToHTMLTable(DescribeHardware()) + "</body></html>\n";
}

std::string LogFileName() {
    return fmt::format("log_{:%Y-%m-%d %H.%M.%S}.htm", fmt::localtime(std::time(nullptr)));
}

std::vector<std::pair<std::string, std::string>> DescribeHardware() {
    utsname system{};
    uname(&system);
    return {{"Operating System", fmt::format("{} {}", system.sysname, system.release)},
            {"Processor Type", system.machine},
            {"Processor Count", std::to_string(sysconf(_SC_NPROCESSORS_ONLN))},
            {"System Memory Size", std::to_string(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20)},
            {"Device Name", system.nodename},
            {"Device Type", "Desktop"}};
}

}  // namespace gb
