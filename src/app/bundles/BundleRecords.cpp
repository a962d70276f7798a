/*
 * Turns the asset server's JSON list of bundles into records and vets its file names before a
 * caller gets them.
 */
#include "app/bundles/BundleRecords.h"

#include "app/bundles/AssetUtil.h"
#include "engine/core/RecordJson.h"

namespace gb {

HeaderData HeaderData::Parse(const std::string& text) {
    auto header = FromJson<HeaderData>(text);
    for (const OnlineAsset& asset : header.assets) {
        // Both names later become paths in the bundle folder, so one bad name rejects the whole
        // list.
        AssetUtil::RequireFileName(asset.assetName);
        AssetUtil::RequireFileName(asset.manifestName);
    }
    return header;
}

}  // namespace gb
