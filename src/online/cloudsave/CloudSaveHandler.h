#pragma once

#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/flow/Task.h"
#include "online/accounts/AccountRecords.h"
#include "online/cloudsave/CloudSaveRecords.h"
#include "online/social/SocialStatusCode.h"

namespace gb {

class Main;

/// Keeps the player's progress on the game server, and decides at a social-network login whether to overwrite it.
class CloudSaveHandler : public Tracked {
public:
    Task<> Init(Main* inMain, bool isLoggedIn, std::string fbId);

    /// After an account link with that outcome: moves the session to the linked account and uploads the local save,
    /// unless that could overwrite progress made elsewhere.
    Task<> ProcessCloudSave(SocialStatusCode code, std::optional<SocialUserData> account);
    /// Reads the records before it returns. True when the save was stored.
    Task<bool> UploadCloudSave(const UserData& userData, const TrackingData& trackingData);
    /// None when there is none, or no answer. Fails when it is damaged.
    Task<std::optional<CloudSaveData>> DownloadCloudSave();
    /// Replaces both records, in memory, or else neither and says so. They must outlive the task.
    Task<> OnAcceptLoadCloudSaveData(UserData* currUserData, TrackingData* currTrackingData);
    /// Takes the identity from the account `fbData`, if given, and makes the local progress the server's.
    Task<> OnRefuseLoadCloudSaveData(std::optional<SocialUserData> fbData, std::string fbId, std::string token);

    /// Throws std::runtime_error when the metadata is malformed.
    static std::optional<CloudSaveSnapshot> GetCloudSaveSnapshot(const std::string& metadata);
    /// Throws std::runtime_error when the running game could not go on with it.
    void FitToGame(UserData& save, const UserData& current) const;

private:
    Task<bool> UploadLiveSave();
    /// The save, packed, with its snapshot's JSON.
    Task<bool> UploadPacked(std::string packed, std::string snapshot);
    /// Whether the account signed in to has no cloud save, or one that this device made. No answer is a no.
    Task<bool> HoldsNoSaveFromElsewhere();

    Handle<Main> main;
    std::string appVersion;
};

}  // namespace gb
