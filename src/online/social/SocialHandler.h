#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/flow/Task.h"
#include "online/social/SocialStatusCode.h"

namespace gearbout_server {
class StorageData;
}

namespace gb {

class GameManager;
class GameSupport;
class Main;

/// The game's social layer over SocialManager.
class SocialHandler : public Tracked {
public:
    void Init(Main& main);
    /// Signs in afresh. Without `forceCheck`, a client that is not connected stays so, and the outcome is an error.
    Task<SocialStatusCode> CheckAndInitializeSession(bool forceCheck);
    /// Completes at once: no screen of the game shows social data.
    Task<> PullSocialData();

    std::string GetNakamaId() const;
    /// Also the credential that signs the player in: never log it.
    const std::string& GetTrackingId() const;
    bool IsInitialized() const;
    bool IsSocketValid() const;

    /// None when the listing fails.
    Task<std::optional<std::vector<gearbout_server::StorageData>>> StorageListObjects(std::string collection,
                                                                                      std::string owner, int limit);

    /// An operation is waiting for the server.
    bool isLoading = false;
    bool retrievingSocialData = false;

private:
    Handle<GameSupport> gameSupport;
    Handle<GameManager> gameManager;
};

}  // namespace gb
