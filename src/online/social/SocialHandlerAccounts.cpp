/*
 * Reads and changes accounts, stores and fetches profile pictures, and forwards remote calls. The
 * coroutines take their strings by value, so the text outlives the waits even when the caller's
 * copy is gone. Several raise the loading flag for their duration and show the outcome in an
 * alert, while the others leave the outcome to the caller. Uploading and downloading a picture are
 * mirror images, so a change to the encoding of one must be made in the other.
 */
#include "app/framework/Orvel.h"
#include "engine/core/RecordJson.h"
#include "online/social/SocialHandler.h"
#include "online/social/SocialManager.h"
#include "protocol/CompressedText.h"
#include "protocol/ProtoJson.h"
#include "protocol/serverapi.pb.h"

namespace gb {

using gearbout_server::StorageData;

// Hands the account to the caller without touching `player`, which RunSocialDataPull fills. The
// friend state is None because the account is the player's own.
Task<std::optional<SocialUserData>> SocialHandler::AccountGet() {
    const Raised loading = Loading();
    const auto account = co_await Orvel::Social().AccountGet();
    Alert("Get account result", account.Ok());
    if (!account.Ok()) co_return std::nullopt;
    co_return SocialUserData::From(account.data.user, FriendState::None);
}

Task<> SocialHandler::AccountUpdate(std::string username, std::string displayName, std::string avatarUrl) {
    const Raised loading = Loading();
    Alert("Update account result", co_await Orvel::Social().AccountUpdate(username, displayName, avatarUrl));
}

Task<> SocialHandler::AccountSearch(std::string username) {
    const Raised loading = Loading();
    const auto found = co_await Orvel::Social().AccountSearch(username);
    searchedUsers = found.data;
    Alert("Search Account Result", found.Ok());
}

Task<std::optional<UserMetadata>> SocialHandler::GetPlayerProfile(std::string userId) {
    co_return GetUserMetadataFrom(
        (co_await Orvel::Social().GetPlayerProfile(ToJson(GetPlayerProfileRequest{userId}))).data);
}

Task<> SocialHandler::UploadProfilePic(std::string data, std::string nakamaId) {
    StorageData picture;
    // The limit applies to the compressed text, not to the JPEG, so a picture is judged only after
    // compression. One that is exactly MAX_STORED_TEXT long still passes.
    picture.set_val(CompressData(data));
    if (const size_t size = picture.val().size(); size > SocialManager::MAX_STORED_TEXT) {
        Alert("Error", Format("Cannot write to cloud, prof pic size {0} > 65Kb, contact developer to fix this!", size));
        co_return;
    }
    // Public read permission lets other players fetch the picture by this player's id.
    co_await Orvel::Social().StorageWriteObject(Parameter::PROFILE_PICTURE_COLLECTION, nakamaId, ToProtoJson(picture),
                                                static_cast<int>(api::ReadPermission::Public));
}

Task<std::optional<std::string>> SocialHandler::DownloadProfilePic(std::string nakamaId) {
    const auto stored = co_await Orvel::Social().DownloadProfilePic(nakamaId);
    if (!stored.Ok()) co_return std::nullopt;
    // Undoes the upload in reverse order: first the JSON is parsed into the record, then its value
    // is decompressed.
    co_return DecompressData(ParseProtoJson<StorageData>(stored.data).val());
}

Task<std::optional<std::vector<StorageData>>> SocialHandler::StorageListObjects(std::string collection,
                                                                                std::string owner, int limit) {
    const Raised loading = Loading();
    // IfOk turns a failed listing into none, so the caller can tell it from a successful listing
    // without entries.
    co_return (co_await Orvel::Social().StorageListObjects(collection, owner, limit)).IfOk();
}

Task<std::string> SocialHandler::SocketRPC(std::string rpcId, std::string payload) {
    const Raised loading = Loading();
    const auto reply = co_await Orvel::Social().SocketRPC(rpcId, payload);
    Alert("RPC result", reply.Ok());
    co_return reply.data;
}

// Unlike SocketRPC it neither raises the loading flag nor shows an alert, so it can run without
// the player noticing.
Task<std::string> SocialHandler::ClientRPC(std::string rpcId, std::string payload) {
    co_return (co_await Orvel::Social().ClientRPC(rpcId, payload)).data;
}

}  // namespace gb
