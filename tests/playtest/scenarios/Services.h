#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "app/GameSupport.h"
#include "engine/core/Files.h"
#include "platform/desktop/DesktopServices.h"
#include "playtest/driver/Player.h"
#include "playtest/scenarios/Shell.h"

// Looking at the twins of the outside services, and feeding them.
namespace gb {

inline GameSupport& SupportOf(const Playtest& test) {
    return *test.Game().gameSupport;
}

/// The journal's lines for that outlet, over all runs on the data folder.
inline std::vector<Json> JournalLines(const Playtest& test, const std::string& outlet) {
    std::ifstream file(test.Host().Services().journal.Path());
    std::vector<Json> lines;
    for (std::string text; std::getline(file, text);) {
        if (Json line = ParseJson(text); line.at("outlet") == outlet) lines.push_back(std::move(line));
    }
    return lines;
}

/// The data of each such event.
inline std::vector<Json> JournalEvents(const Playtest& test, const std::string& outlet, const std::string& event) {
    std::vector<Json> events;
    for (const Json& line : JournalLines(test, outlet)) {
        if (line.at("event") == event) events.push_back(line.at("data"));
    }
    return events;
}

/// From the next start on, the built-in server has this configuration under that name.
inline void ServeConfig(Playtest& test, const std::string& name, const std::string& json) {
    test.host.serverSeeds = test.host.dataFolder / "seeds";
    WriteFile(test.host.serverSeeds / (name + ".json"), json);
}

inline void SendPush(const Playtest& test, const std::string& fileName, const Json& data) {
    WriteFile(test.Host().Services().backend.Inbox() / (fileName + ".json"), DumpJson(data));
}

/// Waits for an alert and dismisses it; gives its message.
std::string ReadAlert(Playtest& test, Player& player);

}  // namespace gb
