/*
 * Stores and reads objects on the server, and builds the cloud save and the profile pictures on
 * top of that. Writing, reading and listing wrap the client's calls with the current session; the
 * other methods only choose collection, key, owner and read permission. Uploading a cloud save
 * also sends its preview by a socket RPC, once the save itself is written.
 */
#include "online/social/SocialManager.h"
#include "protocol/serverapi.pb.h"
#include "transport/ServerClient.h"

namespace gb {

using gearbout_server::StorageData;

Task<SocialStatusCode> SocialManager::StorageWriteObject(std::string inCollection, std::string inKey,
                                                         std::string inValue, int inPermissionRead) {
    // The texts are moved into one object, which the callable then copies, so nothing depends on
    // this function's parameters after it returns.
    const api::StorageObject object{std::move(inCollection), std::move(inKey), std::move(inValue),
                                    static_cast<api::ReadPermission>(inPermissionRead)};
    return Call([=, this] { return client->WriteStorageObjects(CurrentSession(), {object}); });
}

Task<SocialResult<std::string>> SocialManager::StorageReadObject(std::string inCollection, std::string inKey,
                                                                 std::string inUserId) {
    const api::StorageId id{inCollection, inKey, inUserId};
    const auto objects = co_await Call([=, this] { return client->ReadStorageObjects(CurrentSession(), {id}); });
    // A failed call and an object that doesn't exist look alike to the caller: status Error and
    // empty text.
    if (objects.data.empty()) co_return {};
    co_return {SocialStatusCode::Success, objects.data[0].value};
}

Task<SocialResult<std::vector<StorageData>>> SocialManager::StorageListObjects(std::string collection,
                                                                               std::string owner, int limit) {
    const auto page =
        co_await Call([=, this] { return client->ListStorageObjects(CurrentSession(), collection, owner, limit); });
    // Starts from the status of the call. After a failure there are no objects to loop over, so
    // the list stays empty.
    SocialResult<std::vector<StorageData>> result{page.status};
    for (const api::StorageObject& object : page.data.objects) {
        // Collection, key and value are carried over; the other fields of the message keep their
        // defaults.
        StorageData& item = result.data.emplace_back();
        item.set_collection(object.collection);
        item.set_key(object.key);
        item.set_val(object.value);
    }
    co_return result;
}

Task<SocialResult<std::string>> SocialManager::UploadCloudSave(std::string saveData, std::string previewData) {
    const SocialStatusCode status =
        co_await StorageWriteObject(Parameter::CLOUD_SAVE_COLLECTION, Parameter::CLOUD_SAVE_KEY, saveData,
                                    static_cast<int>(api::ReadPermission::Owner));
    // The snapshot must not be updated for a save that was never stored.
    if (status != SocialStatusCode::Success) co_return {};
    // The status is that of the write. If the RPC fails, the result is still a success, but its
    // text is empty.
    co_return {status, (co_await SocketRPC("update_cloud_snapshot", previewData)).data};
}

Task<SocialResult<std::string>> SocialManager::DownloadCloudSave() {
    // The owner is the current player, matching UploadCloudSave, which writes with the player's
    // session.
    return StorageReadObject(Parameter::CLOUD_SAVE_COLLECTION, Parameter::CLOUD_SAVE_KEY, GetNakamaId());
}

Task<SocialStatusCode> SocialManager::UploadProfilePic(std::string profPicData) {
    // All pictures share one collection, with the player's id as the key. They are public, so that
    // other players can read them, whereas the cloud save is for its owner alone.
    return StorageWriteObject(Parameter::PROFILE_PICTURE_COLLECTION, GetNakamaId(), std::move(profPicData),
                              static_cast<int>(api::ReadPermission::Public));
}

Task<SocialResult<std::string>> SocialManager::DownloadProfilePic(const std::string& nakamaId) {
    // The id serves twice, as the key that UploadProfilePic chose and as the owner of the object.
    return StorageReadObject(Parameter::PROFILE_PICTURE_COLLECTION, nakamaId, nakamaId);
}

}  // namespace gb
