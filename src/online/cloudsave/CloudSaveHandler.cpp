/*
 * Moves the player's progress between memory and the game server. Init comes first, since uploads
 * and loads use the main object it stores. After an account link, ProcessCloudSave weighs the
 * account's snapshot against this device before it uploads. Each upload sends the packed save with
 * a small snapshot, and that snapshot is what later checks read. Accepting a cloud save runs the
 * other way: download, test against the running game, then replace the records in memory.
 */
#include "online/cloudsave/CloudSaveHandler.h"

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/framework/Orvel.h"
#include "app/native/NativeWrapper.h"
#include "app/time/TimeManager.h"
#include "engine/core/RecordJson.h"
#include "online/social/SocialManager.h"
#include "protocol/serverapi.pb.h"
#include "services/tracking/TrackingHandler.h"

namespace gb {

namespace {

using enum SocialStatusCode;

// A snapshot must come from this device, and after Success it must also name the account signed in
// now. A snapshot from this device but another account is thus refused after Success and accepted
// after Account_FacebookAlreadyLinked.
bool MayOverwrite(SocialStatusCode linkResult, const std::optional<CloudSaveSnapshot>& snapshot) {
    // Somebody else's account may hold a save whose snapshot never arrived.
    if (!snapshot) return linkResult != Account_FacebookAlreadyLinked;
    return snapshot->deviceId == Orvel::Social().deviceId &&
           (linkResult != Success || snapshot->nakamaId == Orvel::Social().GetNakamaId());
}

}  // namespace

Task<> CloudSaveHandler::Init(Main* inMain, bool isLoggedIn, std::string fbId) {
    main = inMain;
    appVersion = main->gameSupport->nativeWrapper->GetAppVersion();
    if (!isLoggedIn) co_return;
    const auto accounts = co_await Orvel::Social().AccountFBSearch(fbId);
    // The answer only decides whether to log; nothing is uploaded or loaded here.
    if (!accounts.data.empty() && !MayOverwrite(Success, GetCloudSaveSnapshot(accounts.data.front().metadata))) {
        Log::Info("The cloud save was made on another device or account.");
    }
}

std::optional<CloudSaveSnapshot> CloudSaveHandler::GetCloudSaveSnapshot(const std::string& metadata) {
    const std::optional<UserMetadata> notes = ReadUserMetadata(metadata);
    // Metadata without notes and notes without a snapshot give the same result, so callers cannot
    // tell them apart.
    if (!notes || notes->cloudSnapshot.empty()) return std::nullopt;
    return FromJson<CloudSaveSnapshot>(notes->cloudSnapshot);
}

Task<> CloudSaveHandler::ProcessCloudSave(SocialStatusCode code, std::optional<SocialUserData> account) {
    try {
        // Must run before the session check below, which may change the account id that
        // MayOverwrite compares with. A missing account is treated as one with empty metadata.
        if (!MayOverwrite(code, GetCloudSaveSnapshot(account ? account->metadata : ""))) co_return;
    } catch (const std::runtime_error& error) {
        Log::Warning("The cloud save is left alone, since its snapshot is unreadable: {}", error.what());
        co_return;
    }
    // Remembered now, because afterwards only the new id can be read.
    const std::string accountBefore = Orvel::Social().GetNakamaId();
    if (co_await Orvel::Social().CheckAndInitializeSession(true) != Success) co_return;
    // After a failed link the identity may have signed in to an account whose save nobody looked at.
    const bool movedUnchecked = code != Success && Orvel::Social().GetNakamaId() != accountBefore;
    // If a failed link leaves the id at "A", the upload goes ahead; if it turns from "A" to "B",
    // account "B" is examined first.
    if (movedUnchecked && !co_await HoldsNoSaveFromElsewhere()) {
        Log::Info("The cloud save of the account signed in to is left alone: it was made elsewhere.");
        co_return;
    }
    co_await UploadLiveSave();
}

Task<bool> CloudSaveHandler::HoldsNoSaveFromElsewhere() {
    SocialManager& social = Orvel::Social();
    // One object is enough to tell whether a save exists.
    const auto saves = co_await social.StorageListObjects(Parameter::CLOUD_SAVE_COLLECTION, social.GetNakamaId(), 1);
    // A failed listing does not count as empty; the decision then falls to the snapshot.
    if (saves.status == Success && saves.data.empty()) co_return true;
    const auto account = co_await social.AccountGet();
    if (!account.Ok()) co_return false;
    try {
        const std::optional<CloudSaveSnapshot> snapshot = GetCloudSaveSnapshot(account.data.user.metadata);
        // Unlike in MayOverwrite, a missing snapshot is a no, since at this point a save exists or
        // could not be ruled out.
        co_return snapshot && snapshot->deviceId == social.deviceId;
    } catch (const std::runtime_error&) {
        co_return false;
    }
}

Task<bool> CloudSaveHandler::UploadLiveSave() {
    return UploadCloudSave(main->userData, main->gameSupport->trackingHandler->trackingData);
}

// Not a coroutine itself: both records become strings here and are passed on by value, so the
// returned task keeps no reference to them.
Task<bool> CloudSaveHandler::UploadCloudSave(const UserData& userData, const TrackingData& trackingData) {
    const CloudSaveSnapshot snapshot{.saveTime = main->gameManager->time->Now(),
                                     .currentMoney = static_cast<double>(userData.testVal),
                                     .totalPlayTime = trackingData.playTimeTotalInSeconds,
                                     .deviceId = Orvel::Social().deviceId,
                                     .savedAppVersion = appVersion,
                                     .nakamaId = Orvel::Social().GetNakamaId()};
    return UploadPacked(Util::CompressSaveData({userData, trackingData}), ToJson(snapshot));
}

Task<bool> CloudSaveHandler::UploadPacked(std::string packed, std::string snapshot) {
    // The limit applies to the packed text. A save above it is reported to the player and never
    // sent.
    if (packed.size() > SocialManager::MAX_STORED_TEXT) {
        main->gameSupport->nativeWrapper->ShowAlert(
            "Error",
            Format("Cannot write to cloud, save file size {0} > 65Kb, contact developer to fix this!", packed.size()));
        co_return false;
    }
    co_return (co_await Orvel::Social().UploadCloudSave(std::move(packed), std::move(snapshot))).Ok();
}

Task<std::optional<CloudSaveData>> CloudSaveHandler::DownloadCloudSave() {
    const auto stored = co_await Orvel::Social().DownloadCloudSave();
    if (!stored.Ok()) co_return std::nullopt;
    // Damaged text throws from here into the awaiting task; OnAcceptLoadCloudSaveData catches it
    // and shows its alert.
    co_return Util::DecompressUserData(stored.data);
}

void CloudSaveHandler::FitToGame(UserData& save, const UserData& current) const {
    save.FitTo(*main->gameManager->db);
    if (save.ownedBots.empty()) throw std::runtime_error("it has no robot");
    // The managers sized these lists at start-up, and index them without looking.
    if (save.currencyInventories.size() < current.currencyInventories.size() ||
        save.garageInventories.size() < current.garageInventories.size()) {
        throw std::runtime_error("it lacks an inventory");
    }
    // Only ever lengthens the list: 3 entries against the game's 5 become 5, while 6 stay 6.
    save.milestoneClaimed.resize(std::max(save.milestoneClaimed.size(), current.milestoneClaimed.size()));
}

Task<> CloudSaveHandler::OnAcceptLoadCloudSaveData(UserData* currUserData, TrackingData* currTrackingData) {
    co_await Orvel::Social().CheckAndInitializeSession(true);
    try {
        if (std::optional<CloudSaveData> save = co_await DownloadCloudSave()) {
            // Has to precede both InitFromOtherData calls: it throws on an unfit save while the
            // player's records are still untouched.
            FitToGame(save->userData, *currUserData);
            currUserData->InitFromOtherData(save->userData);
            currUserData->SetVersionStatus(false, appVersion);
            currTrackingData->InitFromOtherData(save->trackingData);
            // Leaves before the alert, which is shared by a save that is missing and one that
            // cannot be used.
            co_return;
        }
    } catch (const std::runtime_error& error) {
        Log::Warning("The cloud save cannot be used: {}", error.what());
    }
    main->gameSupport->nativeWrapper->ShowAlert("Cloud Save", "Download from cloud failed!");
}

Task<> CloudSaveHandler::OnRefuseLoadCloudSaveData(std::optional<SocialUserData> fbData, std::string fbId,
                                                   std::string token) {
    if (fbData) {
        // The other account gives up the identity before the current one is linked to it, and the
        // session is checked after both, so the upload follows the new link.
        co_await Orvel::Social().UnlinkFacebookAccount(ToJson(UnlinkFacebookRequest{fbData->id, token}));
        co_await Orvel::Social().LinkFacebookAccount(fbId, token);
        if (co_await Orvel::Social().CheckAndInitializeSession(true) != Success) co_return;
    }
    co_await UploadLiveSave();
}

}  // namespace gb
