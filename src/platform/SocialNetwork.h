#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "engine/flow/Task.h"
#include "platform/TextMap.h"

namespace gb {

class Texture;

GB_ENUM(GraphMethod, Get, Delete);

/// What a dialog or a graph call comes back with.
struct SocialAnswer {
    /// Empty on success.
    std::string error;
    bool cancelled = false;
    std::string rawText;
    /// The raw text, parsed.
    Json values = Json::object();
    /// For a picture's path.
    std::shared_ptr<Texture> texture;
};

/// The social network. Its tasks never fail: an error is inside the answer. Main thread only.
class SocialNetwork : public Singleton<SocialNetwork> {
public:
    virtual ~SocialNetwork() = default;

    virtual Task<> Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    /// A login lasts across starts.
    virtual Task<SocialAnswer> LogIn(std::vector<std::string> readPermissions) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    /// Both only while logged in. The token is a credential: never log it.
    virtual std::string UserId() const = 0;
    virtual std::string AccessToken() const = 0;

    /// The player chooses among the friends that pass the filter. The answer's "to" has their ids, apart by commas.
    virtual Task<SocialAnswer> AppRequest(std::string message, std::string filter, std::string data) = 0;
    virtual Task<SocialAnswer> FeedShare(std::string link) = 0;
    virtual Task<SocialAnswer> Graph(std::string path, GraphMethod method) = 0;

    virtual void ActivateApp() = 0;
    virtual void SetAutoLogAppEvents(bool enabled) = 0;
    virtual void SetAdvertiserTracking(bool enabled) = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> value, const TextMap& parameters) = 0;
};

}  // namespace gb
