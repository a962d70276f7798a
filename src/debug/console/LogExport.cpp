/*
 * Turns a log history into an HTML page and makes a name for its file. LogAsHtml appends the fixed
 * head, a block for each item with its message and stack trace, and then two tables, one of
 * general facts and one of the hardware. DescribeHardware gathers the latter from the operating
 * system and the graphics device, and puts "unknown" where the device cannot be described, so its
 * table keeps the same rows on every machine.
 */
#include "debug/console/LogExport.h"

#include <fmt/chrono.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

#include "debug/console/LogHistory.h"
#include "engine/core/Strings.h"
#include "engine/render/GraphicsDevice.h"
#include "platform/Activity.h"

namespace gb {
namespace {

// Appended as it is and not used as a format string, so its braces stay single. The class names
// have to match those LogAsHtml writes; header-info has no rule of its own and takes the body's
// white. The pre-wrap of the header keeps the line breaks of a message.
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
    // The ampersand goes first; replaced last, it would turn the "&lt;" made from "<" into
    // "&amp;lt;". Quotes are left alone, so the result belongs between tags and not in an
    // attribute.
    return ReplaceAll(ReplaceAll(ReplaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::string ToHTMLTable(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string table = "<table class='table'><tbody>\n";
    // Only the values are escaped, since the labels passed in are literals.
    for (const auto& [label, value] : rows)
        table += fmt::format("<tr><td>{}</td><td>{}</td></tr>\n", label, Escape(value));
    return table + "</tbody></table>\n";
}

/// The first graphics card's PCI number, in decimal, as the kernel lists it.
std::string ReadPciId(const char* kind) {
    // The kernel writes the number in a form like 0x1a2b, whose prefix std::hex accepts, and the
    // result is then "6699". A missing or unreadable file fails the extraction and gives
    // "unknown".
    std::ifstream file(fmt::format("/sys/class/drm/card0/device/{}", kind));
    unsigned id = 0;
    return file >> std::hex >> id ? std::to_string(id) : "unknown";
}

}  // namespace

std::string LogAsHtml(const LogHistory& history) {
    // Indexed by LogType, so the order must follow the enum, whose Log is called info here.
    // AddItemFromServer drops types outside the enum, which keeps the index in range.
    constexpr const char* CLASS_OF_TYPE[] = {"error", "assert", "warning", "info", "exception"};
    const std::time_t start = std::chrono::system_clock::to_time_t(history.gameStartTime);
    std::string page = HEADER;
    for (const LogHistoryItem& item : history.logItems) {
        // The visible time is in seconds since the history began, and the tooltip turns it into
        // local wall-clock time: 12.75 in a history begun at 18:05:00 becomes 18:05:12, the
        // fraction being cut. The trace gets its break tags after the escaping, which would
        // otherwise turn them into text.
        page += fmt::format(
            "<div class='log-row'><div class='header header-{}'><span class='selected-marker'></span>"
            "<div class='time' title='{:%x %X}'>{}</div><div class='header-text'>{}</div></div>\n"
            "<div class='stacktrace'>{}</div></div>\n",
            CLASS_OF_TYPE[static_cast<int>(item.type)], fmt::localtime(start + static_cast<std::time_t>(item.time)),
            item.time, Escape(Trim(item.logMessage)), ReplaceAll(Escape(item.stackTrace), "\n", "<br>"));
    }
    std::vector<std::pair<std::string, std::string>> general{{"Game version", GEARBOUT_VERSION}, {"Platform", "Linux"}};
    // An unset or empty USER leaves the row out.
    if (const char* user = std::getenv("USER"); user && *user) general.emplace_back("Username", user);
    return page + ToHTMLTable(general) + ToHTMLTable(DescribeHardware()) + "</body></html>\n";
}

std::string LogFileName() {
    // The time is taken to the second, so two calls within one second return the same name.
    return fmt::format("log_{:%Y-%m-%d %H.%M.%S}.htm", fmt::localtime(std::time(nullptr)));
}

std::vector<std::pair<std::string, std::string>> DescribeHardware() {
    constexpr char UNKNOWN[] = "unknown";
    const auto yesNo = [](bool value) -> std::string { return value ? "True" : "False"; };
    // Zeroed, so that a failed uname leaves empty strings.
    utsname system{};
    uname(&system);
    const std::optional<GraphicsDevice> graphics = DescribeGraphicsDevice();
    // Reads one field of the graphics device, or gives "unknown" when there is none, so the rows
    // that use it need no check of their own.
    const auto fromGraphics = [&](auto read) -> std::string { return graphics ? read(*graphics) : UNKNOWN; };
    // Without an Activity the machine's architecture, such as x86_64, serves as the model.
    const std::string model = Activity::Exists() ? Activity::Instance().DeviceModel() : system.machine;
    // A context of OpenGL ES 3.0 has depth textures, cube targets, 3D textures, instancing and any texture size.
    const std::string es3 = graphics ? "True" : UNKNOWN;
    // The order here is the order on the page. Memory is in mebibytes: 4,194,304 pages of 4096
    // bytes are 17,179,869,184 bytes, and the shift by 20 bits, which applies to the whole
    // product, gives 16384. The processor count covers those online, which may be fewer than are
    // installed.
    return {
        {"Operating System", fmt::format("{} {} {}", system.sysname, system.release, system.version)},
        {"Processor Type", system.machine},
        {"Processor Count", std::to_string(sysconf(_SC_NPROCESSORS_ONLN))},
        {"System Memory Size", std::to_string(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20)},
        // Neither the GL of OpenGL ES nor the desktop tells how much memory the graphics device has.
        {"Graphics Memory Size", UNKNOWN},
        {"Graphics Device Name", fromGraphics([](const auto& device) { return device.name; })},
        {"Graphics Device Vendor", fromGraphics([](const auto& device) { return device.vendor; })},
        {"Graphics Device ID", ReadPciId("device")},
        {"Graphics Device Vendor ID", ReadPciId("vendor")},
        {"Graphics Device Version", fromGraphics([](const auto& device) { return device.version; })},
        {"Graphics Shader Level", fromGraphics([](const auto& device) { return device.shadingLanguage; })},
        {"Supports Shadows", es3},
        {"Supports Render To Cubemap", es3},
        {"Supports Image Effects", es3},
        {"Supports 3D Textures", es3},
        {"Supports Compute Shaders", fromGraphics([&](const auto& device) { return yesNo(device.hasComputeShaders); })},
        {"Supports Instancing", es3},
        {"Supports Sparse Textures", fromGraphics([&](const auto& device) { return yesNo(device.hasSparseTextures); })},
        {"Supported Render Target Count",
         fromGraphics([](const auto& device) { return std::to_string(device.maxDrawBuffers); })},
        {"Npot Support", graphics ? "Full" : UNKNOWN},
        {"Device Name", system.nodename},
        {"Device Model", model},
        {"Supports Accelerometer", yesNo(false)},
        {"Supports Gyroscope", yesNo(false)},
        {"Supports Location Service", yesNo(false)},
        // A controller may rumble, but the machine itself has no motor.
        {"Supports Vibration", yesNo(false)},
        {"Device Type", "Desktop"},
        {"Max Texture Size", fromGraphics([](const auto& device) { return std::to_string(device.maxTextureSize); })}};
}

}  // namespace gb
