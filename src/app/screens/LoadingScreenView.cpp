/*
 * Prepares the bundles, asks the server for the time and hands it to the game manager. Enter
 * copies the built-in files when needed and goes straight to Finish; DownloadBasedOnAssetTarget
 * instead reads a manifest, plans the downloads and runs them before Finish. Both routes share
 * currentBundleCRC, the record of installed checksums: PlanDownloads compares against it,
 * OnDownloaded updates it, and DownloadBundles stores it.
 */
#include "app/screens/LoadingScreenView.h"

#include <algorithm>
#include <utility>

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/bundles/AssetUtil.h"
#include "app/bundles/DownloadManager.h"
#include "app/config/AppConfig.h"
#include "app/framework/Orvel.h"
#include "app/native/NativeWrapper.h"
#include "app/save/SaveDataManager.h"
#include "app/ui/UIManager.h"
#include "app/util/Collections.h"
#include "app/util/NumberText.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentType.h"
#include "online/queries/OnlineHandler.h"
#include "platform/Activity.h"
#include "protocol/serverapi.pb.h"

namespace gb {

GB_COMPONENT(LoadingScreenView);

void LoadingScreenView::Init() {
    // Without a stored list, the one in memory is written, so that later runs find a record.
    if (auto stored = Orvel::Save().GetData<BundleCRCList>(Parameter::BUNDLE_CRC_KEY)) {
        currentBundleCRC = std::move(*stored);
    } else {
        Orvel::Save().SetData(Parameter::BUNDLE_CRC_KEY, currentBundleCRC);
    }
}

Routine LoadingScreenView::Enter(StateChangePayload payload) {
    const bool mayCopy = payload.Get<bool>(0);
    // Copying takes both the payload's permission and a reason: a new version of the game, or
    // built-in bundles found broken.
    if (mayCopy && (handle.main->userData.updateUser || AssetUtil::IsBuiltInBundleBroken())) {
        if (!co_await AssetUtil::CopyInitialFile(AssetUtil::GetBundlePath())) {
            handle.main->gameSupport->nativeWrapper->ShowAlert(
                "Not saved", "The game's files could not be copied. Is the disk full?");
        }
        if (AssetUtil::defaultToCopy) currentBundleCRC = *AssetUtil::defaultToCopy;
    }
    // Not awaited, so Enter ends after one frame and does not wait for the server's reply.
    Finish();
    co_await NextFrame();
}

Routine LoadingScreenView::Exit() {
    Object()->SetActive(false);
    co_await NextFrame();
}

Task<> LoadingScreenView::Finish() {
    // Without a reply the managers are not initialised here; the player gets the popup instead.
    if (const auto reply = co_await handle.main->gameSupport->onlineHandler->ServerGetTime()) {
        handle.gameManager->InitManagers(reply->timestamp());
    } else {
        handle.ui->QueuePopup(PopupState::NoInternet);
    }
}

Task<> LoadingScreenView::DownloadBasedOnAssetTarget(std::string target) {
    const auto manifest = std::make_shared<DownloadHandles>();
    manifest->url =
        Parameter::S3BundlePath() + currentBundleCRC.bundleVersion + "/" + target + "/" + Parameter::S3_FILENAME;
    const DownloadStringResult result = co_await Orvel::Download().DownloadString(manifest);
    try {
        // Thrown so that a failed download and a manifest that does not parse share one handler,
        // which logs, shows the popup and stops.
        if (!result.status) throw std::runtime_error("it could not be downloaded");
        headerData = HeaderData::Parse(result.data);
    } catch (const std::runtime_error& error) {
        Log::Warning("{}: {}", manifest->url, error.what());
        handle.ui->QueuePopup(PopupState::NoInternet);
        co_return;
    }
    // A forced update sends the player to the store and downloads nothing, so Finish is not
    // reached on this path.
    if (headerData.forceUpdate) {
        Activity::Instance().OpenUrl(AppConfig::Instance().GetStoreURL());
    } else {
        co_await DownloadBundles();
    }
}

Task<> LoadingScreenView::DownloadBundles() {
    const std::vector<DownloadRef> downloads = PlanDownloads();
    co_await DownloadManager::WhenAll(
        Util::ToArray(downloads, [this](const auto& one) { return ProcessDownload(one); }));
    // Stored before the outcome is checked: the bundles that did arrive keep their new checksums
    // even if others failed, and need not be fetched again.
    Orvel::Save().SetData(Parameter::BUNDLE_CRC_KEY, currentBundleCRC);
    // Also true for an empty list, so the game starts at once when everything is up to date.
    if (std::ranges::all_of(downloads, [](const auto& one) { return one->status == DownloadStatus::FINISHED; })) {
        Finish();
    } else {
        handle.ui->QueuePopup(PopupState::NoInternet);
    }
}

std::vector<DownloadRef> LoadingScreenView::PlanDownloads() {
    totalSizeToDownload = downloaded = 0;
    progressStr = "0%";
    std::vector<DownloadRef> downloads;
    for (const OnlineAsset& asset : headerData.assets) {
        const bool exists = AssetUtil::FileExists(AssetUtil::GetBundlePath(asset.assetName));
        const CRCData* installed = currentBundleCRC.GetCRCData(asset.assetName);
        // Both conditions matter: a matching checksum is no use if the file is gone, and a file
        // without a recorded checksum may be outdated.
        if (exists && installed && installed->crc == asset.assetCRC) continue;
        // Only a missing bundle can be left for later. One that is present but outdated is
        // downloaded now, whatever its downloadOnInit says.
        if (!exists && !asset.downloadOnInit) {
            pendingAssetBundles.push_back(asset);
            continue;
        }
        for (const DownloadRef& download : DownloadHandles::Of(asset, headerData.url)) downloads.push_back(download);
        // Counts the manifest as well as the bundle, since the progress of both is added to
        // `downloaded`.
        totalSizeToDownload += asset.assetSize + asset.manifestSize;
    }
    return downloads;
}

Task<> LoadingScreenView::ProcessDownload(DownloadRef download) {
    // A download outlives the screen that asked for it.
    const Handle<LoadingScreenView> self = this;
    const auto onProgress = [self](const DownloadRef& one, int64_t received, int64_t) {
        if (self) self->OnProgress(one, received);
    };
    const auto onComplete = [self](const DownloadRef& one) {
        if (self) self->OnDownloaded(*one);
    };
    co_await Orvel::Download().DownloadFile(download, onProgress, onComplete);
}

void LoadingScreenView::OnProgress(const DownloadRef& download, int64_t received) {
    // `received` is a running total for one download, so only its growth is added: reports of 100
    // and then 250 add 100 and 150. A download not seen before starts from 0 in the map.
    downloaded += received - std::exchange(speedMap[download], received);
    // At least 1, so that a total of zero does not lead to a division by zero.
    const auto total = static_cast<double>(std::max<int64_t>(totalSizeToDownload, 1));
    progressStr = Util::Percent(static_cast<double>(downloaded) / total);
}

void LoadingScreenView::OnDownloaded(const DownloadHandles& download) {
    // Checksums are recorded for finished bundles only. A bundle that failed keeps its old entry,
    // or none, and so is not taken for up to date.
    if (download.status != DownloadStatus::FINISHED || download.IsManifest()) return;
    if (CRCData* installed = currentBundleCRC.GetCRCData(download.name)) {
        installed->crc = download.crc;
    } else {
        currentBundleCRC.files.push_back({download.name, download.crc});
    }
}

const OnlineAsset* LoadingScreenView::GetPendingDataToDownload(const std::string& assetName) const {
    // The result points into pendingAssetBundles, so it must not be kept across a PlanDownloads,
    // which may append and move the elements.
    const auto found = std::ranges::find(pendingAssetBundles, assetName, &OnlineAsset::assetName);
    return found == pendingAssetBundles.end() ? nullptr : &*found;
}

}  // namespace gb
