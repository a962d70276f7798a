/*
 * Lists, writes and loads named saves under one shared account on the development server, and can
 * wipe the local progress. Both network operations go through Request, which raises a busy flag
 * while it waits and shows an alert on failure. Listing adds a button for each save, and pressing
 * one unpacks that save, replaces the live user and tracking data, stores it and restarts the app.
 * Writing packs the same two records, so what WriteSave produces is what LoadSave expects.
 */
#include "debug/commands/QaSaveTransfer.h"

#include "app/bundles/AssetUtil.h"
#include "app/config/AppConfig.h"
#include "app/save/SaveDataManager.h"
#include "engine/Engine.h"
#include "engine/core/RecordJson.h"
#include "engine/core/Strings.h"
#include "online/cloudsave/CloudSaveRecords.h"
#include "online/social/SocialHandler.h"
#include "protocol/Base64.h"
#include "services/tracking/TrackingHandler.h"

namespace gb {

namespace {

constexpr char TAB[] = "USERDATA";
constexpr char USER_ID_QA[] = "51410000-0000-0000-0000-000000000000";
/// QA saves live on the development server.
constexpr bool SANDBOX = true;
// Counted in bytes of the compressed text: 65,536 still passes and 65,537 is refused.
constexpr size_t LARGEST_SAVE = 65'536;

// One stored record as the listing returns it. The upload record names its fields differently,
// with `val` and `userID`, so the two cannot stand in for each other.
struct DebugNakamaUserData {
    GB_FIELDS(collection, key, user_id, value, update_time);
    std::string collection;
    std::string key;
    std::string user_id;
    std::string value;
    /// "yyyy-MM-ddTHH:mm:ssZ", which sorts as text.
    std::string update_time;
};

struct DebugNakamaUserDataWrapper {
    GB_FIELDS(objects);
    std::vector<DebugNakamaUserData> objects;
};

struct DebugNakamaUploadData {
    GB_FIELDS(collection, key, val, userID);
    std::string collection;
    std::string key;
    std::string val;
    std::string userID;
};

}  // namespace

void QaSaveTransfer::AddUserData() {
    BeginTab(TAB);
    AddInspector("User ID", [this] { return Support().socialHandler->GetTrackingId(); });
    AddButton("Clear UserData", "DEBUGClearUserData", [this] { ClearUserData(); });
    AddButton("List Nakama UserData", "DEBUGListNakamaUserData", [this] { ListSaves(); });
    AddText("Search User Data", "DEBUGSearchUserData", "", DEBUGSearchUserData, ContentType::Standard, true);
    // Narrows the buttons of this tab by the typed text; it works on what is already listed and
    // sends no request.
    AddButton("Search Nakama UserData", "DEBUGSearchNakamaUserData",
              [this] { panel.FilterButtonInTab(DEBUGSearchUserData, TAB); });
    AddText("User Data Save Name", "DEBUGUserDataName", "", DEBUGUserDataName, ContentType::Standard);
    AddButton("Write Nakama UserData", "DEBUGWriteNakamaUserData", [this] { WriteSave(); });
}

// Removes the stored save, asks the engine to quit and then deletes the downloaded bundles. The
// deletion comes after the quit request but still within this call, and is skipped when the
// directory does not exist.
void QaSaveTransfer::ClearUserData() {
    Orvel::Save().RemoveAll();
    main.initialized = false;
    Engine::Instance().RequestQuit();
    const std::string bundles = AssetUtil::GetBundlePath();
    if (AssetUtil::DirectoryExists(bundles)) AssetUtil::DirectoryDelete(bundles, true);
}

// Both parameters are taken by value because the coroutine keeps them across the wait, when the
// caller's temporaries may be gone. An empty result means the user has already seen the alert, so
// callers just stop.
Task<std::optional<std::string>> QaSaveTransfer::Request(HttpRequest request, std::string failure) {
    DEBUGRetrievingOnlineData = true;
    HttpResponse response;
    std::string reason;
    try {
        response = co_await SendHttp(request);
        reason = Format("HTTP {0}", response.status);
    } catch (const std::runtime_error&) {
        // The error's own text may quote the address, which holds the key.
        reason = "no answer from the server";
    }
    // Lowered before the result is examined, so a failed request does not block the next press.
    DEBUGRetrievingOnlineData = false;
    // After a caught error `response` is still default-constructed, and this test relies on that
    // not counting as Ok.
    if (response.Ok()) co_return response.body;
    Native().ShowAlert("Error", failure + " " + reason);
    co_return std::nullopt;
}

// Runs to success once per object, so the same saves are not added as buttons twice. A failed
// request or an unreadable reply leaves the retrieved flag false, and the button can be pressed
// again.
Task<> QaSaveTransfer::ListSaves() {
    if (DEBUGRetrievingOnlineData || DEBUGUserDataListRetrieved) co_return;
    const AppConfig& config = AppConfig::Instance();
    HttpRequest request;
    request.url = Format("{0}/v2/console/storage?user_id={1}", config.GetNakamaEndpoint(SANDBOX, true), USER_ID_QA);
    request.headers = {{"Content-Type", "application/json"},
                       {"Accept", "application/json"},
                       {"Authorization", "Basic " + EncodeBase64(config.GetNakamaConsoleAuth(SANDBOX))}};
    const auto body = co_await Request(std::move(request), "Error listing storage");
    if (!body) co_return;

    std::vector<DebugNakamaUserData> saves;
    try {
        saves = FromJson<DebugNakamaUserDataWrapper>(*body).objects;
    } catch (const std::runtime_error& error) {
        Native().ShowAlert("Error", Format("Error listing storage {0}", error.what()));
        co_return;
    }
    // Newest first; saves with equal times keep the order of the reply.
    std::ranges::stable_sort(saves, std::greater(), &DebugNakamaUserData::update_time);
    // Each button holds its own copy of the save, since the vector ends with this coroutine.
    for (const auto& save : saves) panel.AddButton(save.key, {"", [this, save] { LoadSave(save.value); }}, TAB, true);
    DEBUGUserDataListRetrieved = true;
    Native().ShowAlert("Success", "Listing storage success");
}

std::string QaSaveTransfer::SaveKeyVersion() const {
    // Keys name the version by its first five parts at most.
    constexpr size_t PARTS = 5;
    const std::string full = Native().GetBundleAppVersion();
    const auto parts = Split(full, '.');
    std::string version;
    // The dot goes before each part but the first: "1.2.3.4.5.6" gives "1.2.3.4.5", and "1.2"
    // stays as it is.
    for (size_t i = 0; i < std::min(parts.size(), PARTS); ++i) version += (i > 0 ? "." : "") + std::string(parts[i]);
    return version;
}

// The size is checked before any request is built, so an oversized save never reaches the network.
Task<> QaSaveTransfer::WriteSave() {
    if (DEBUGRetrievingOnlineData) co_return;
    const std::string text = Util::CompressSaveData({main.userData, Support().trackingHandler->trackingData});
    if (text.size() > LARGEST_SAVE) {
        Native().ShowAlert(
            "Error",
            Format("Cannot write to cloud, save file size {0} > 65Kb, contact developer to fix this!", text.size()));
        co_return;
    }
    const AppConfig& config = AppConfig::Instance();
    HttpRequest request;
    request.method = "POST";
    // The key travels in the address, so it is escaped. With unwrap the server accepts the body as
    // plain JSON instead of JSON packed inside a string.
    request.url = Format("{0}/v2/rpc/update_online_storage?http_key={1}&unwrap=true",
                         config.GetNakamaEndpoint(SANDBOX, false), EscapeUrlPart(config.GetNakamaHttpKey(SANDBOX)));
    // The save's key joins version and typed name: version 1.2.3 and the name "boss" give "1.2.3
    // boss".
    request.body =
        ToJson(DebugNakamaUploadData{"QAUserData", SaveKeyVersion() + " " + DEBUGUserDataName, text, USER_ID_QA});
    const auto reply = co_await Request(std::move(request), "Error writing user data");
    if (reply) Native().ShowAlert("Success", "Writing userdata success");
}

// Unpacking, initializing and fitting to the parts database all happen on a local record. A
// runtime error in any of these steps therefore leaves the live progress as it was.
void QaSaveTransfer::LoadSave(const std::string& value) {
    CloudSaveData save;
    try {
        save = Util::DecompressUserData(value);
        save.userData.Init(false, Native().GetAppVersion());
        save.userData.FitTo(*Hub().db);
    } catch (const std::runtime_error&) {
        return Native().ShowAlert("Error", "Failed to get data, save data corrupt!");
    }
    main.userData.InitFromOtherData(save.userData);
    Support().trackingHandler->trackingData.InitFromOtherData(save.trackingData);
    // Screens and managers hold on to the old record's robots, so the game starts afresh from the stored one.
    main.Save();
    main.initialized = false;
    Native().RestartApp();
}

}  // namespace gb
