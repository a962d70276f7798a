#pragma once

#include "debug/commands/DebugTabs.h"
#include "engine/flow/Task.h"

namespace gb {

/// The tabs that try the game server, the ads, the analytics and the social network.
class OnlineTabs : public DebugTabs {
public:
    using DebugTabs::DebugTabs;

    void AddFirebase();
    void AddAds();
    void AddTracking();
    void AddSocialNetwork();
    void AddCrashReporter();
    void AddOnline();
    void AddTournament();

private:
    /// Queues the no-internet popup when there is none.
    bool RequireInternet();
    Task<> UploadCloudSave();
    Task<> DownloadCloudSave();
    Task<> GetCloudSaveSnapshot();
    Task<> ServerGetTime();
    Task<> UseOwnTournament(bool post);
    void ForceGDPRReset();

    bool DEBUGShowBanner = false;
    std::string DEBUGForceCountryGDPR;
};

}  // namespace gb
