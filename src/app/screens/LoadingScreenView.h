#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/bundles/BundleRecords.h"
#include "app/bundles/DownloadHandles.h"
#include "app/ui/OrvelUI.h"
#include "engine/flow/Task.h"

namespace gb {

/// The first screen: puts the built-in bundles in place, then starts the game with the server's time. Its payload
/// says whether bundles may be copied.
class LoadingScreenView : public OrvelUI {
public:
    void Init() override;
    Routine Enter(StateChangePayload payload) override;
    Routine Exit() override;

    /// Brings the bundles up to date with the asset server, then starts the game. Start-up does not use it.
    Task<> DownloadBasedOnAssetTarget(std::string target);
    /// Null unless the asset server has it and it was left for later.
    const OnlineAsset* GetPendingDataToDownload(const std::string& assetName) const;

    BundleCRCList currentBundleCRC;
    std::string progressStr;

private:
    Task<> Finish();
    Task<> DownloadBundles();
    std::vector<DownloadRef> PlanDownloads();
    Task<> ProcessDownload(DownloadRef download);
    void OnProgress(const DownloadRef& download, int64_t received);
    void OnDownloaded(const DownloadHandles& download);

    HeaderData headerData;
    std::vector<OnlineAsset> pendingAssetBundles;
    /// The bytes that each download last reported.
    std::map<DownloadRef, int64_t> speedMap;
    int64_t totalSizeToDownload = 0;
    int64_t downloaded = 0;
};

}  // namespace gb
