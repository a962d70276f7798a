#pragma once

#include "debug/commands/DebugTabs.h"
#include "transport/Http.h"

namespace gb {

/// The USERDATA tab: named copies of a player's progress, kept on the game server under one shared account.
class QaSaveTransfer : public DebugTabs {
public:
    using DebugTabs::DebugTabs;

    void AddUserData();

private:
    Task<> ListSaves();
    Task<> WriteSave();
    std::string SaveKeyVersion() const;
    /// The reply's body. A failure is shown as an alert that begins with `failure`.
    Task<std::optional<std::string>> Request(HttpRequest request, std::string failure);
    void LoadSave(const std::string& value);
    void ClearUserData();

    bool DEBUGRetrievingOnlineData = false;
    bool DEBUGUserDataListRetrieved = false;
    std::string DEBUGSearchUserData;
    std::string DEBUGUserDataName;
};

}  // namespace gb
