#pragma once

#include <filesystem>
#include <functional>

#include "platform/SocialNetwork.h"
#include "platform/desktop/DesktopSettings.h"
#include "platform/desktop/social/SocialDirectory.h"

namespace gb {

class Journal;

/// The social network's twin: accounts in a local file, and tokens that the game server can verify.
class DesktopSocialNetwork final : public SocialNetwork, public Tracked {
public:
    DesktopSocialNetwork(Journal& journal, const std::filesystem::path& dataFolder, const DesktopSettings& settings,
                         std::string appId);

    Task<> Initialize() override;
    bool IsInitialized() const override { return initialized; }

    Task<SocialAnswer> LogIn(std::vector<std::string> readPermissions) override;
    void LogOut() override { SetLogin({}); }
    bool IsLoggedIn() const override { return !login.userId.empty() && !key.empty(); }
    std::string UserId() const override { return login.userId; }
    std::string AccessToken() const override;

    Task<SocialAnswer> AppRequest(std::string message, std::string filter, std::string data) override;
    Task<SocialAnswer> FeedShare(std::string link) override;
    Task<SocialAnswer> Graph(std::string path, GraphMethod method) override;

    void ActivateApp() override { LogAppEvent("activate_app", std::nullopt, {}); }
    /// It logs nothing by itself in any case.
    void SetAutoLogAppEvents(bool) override {}
    void SetAdvertiserTracking(bool enabled) override { advertiserTracking = enabled; }
    void LogAppEvent(const std::string& name, std::optional<float> value, const TextMap& parameters) override;

private:
    struct Login {
        GB_FIELDS(userId, name, friendIds);

        std::string userId;
        std::string name;
        std::vector<std::string> friendIds;
    };

    void SetLogin(Login newLogin);
    /// Gives the operation the directory as it is now. What it throws becomes the answer's error.
    SocialAnswer Read(const std::function<SocialAnswer(SocialDirectory&)>& operation) const;
    /// As Read, and stores the directory afterwards.
    SocialAnswer Change(const std::function<SocialAnswer(SocialDirectory&)>& operation) const;

    Journal& journal;
    std::filesystem::path directoryFile;
    std::filesystem::path loginFile;
    std::string key;
    std::string appId;
    Login login;
    bool initialized = false;
    bool advertiserTracking = false;
};

}  // namespace gb
