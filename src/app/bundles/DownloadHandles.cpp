/*
 * Turns one entry of the asset server's list into two download handles that are ready to run,
 * bundle first.
 */
#include "app/bundles/DownloadHandles.h"

#include "app/bundles/AssetUtil.h"

namespace gb {

std::array<DownloadRef, 2> DownloadHandles::Of(const OnlineAsset& asset, const std::string& baseUrl) {
    const auto handle = [&](const std::string& name, const std::string& crc) {
        // The two are joined as they stand, so `baseUrl` must end with a slash.
        return std::make_shared<DownloadHandles>(name, baseUrl + name, AssetUtil::GetBundlePath(name), crc);
    };
    return {handle(asset.assetName, asset.assetCRC), handle(asset.manifestName, "")};
}

}  // namespace gb
