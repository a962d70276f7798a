#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace gb {

struct CRCData {
    GB_FIELDS(fileName, crc);

    std::string fileName;
    /// A version tag: only ever compared, exactly.
    std::string crc;
};

/// The bundles that ship with the game ("toCopy"), or those in the bundle folder (in the preferences).
struct BundleCRCList {
    GB_FIELDS(bundleVersion, files);

    /// Null when there is none of that name.
    CRCData* GetCRCData(const std::string& fileName) {
        const auto found = std::ranges::find(files, fileName, &CRCData::fileName);
        return found == files.end() ? nullptr : &*found;
    }

    std::string bundleVersion;
    std::vector<CRCData> files;
};

struct OnlineAsset {
    GB_FIELDS(assetName, manifestName, assetCRC, assetSize, manifestSize, downloadOnInit);

    std::string assetName;
    std::string manifestName;
    std::string assetCRC;
    int64_t assetSize = 0;
    int64_t manifestSize = 0;
    /// Whether the loading screen fetches it when it is not on the device yet.
    bool downloadOnInit = false;
};

/// The asset server's list of bundles.
struct HeaderData {
    GB_FIELDS(assets, forceUpdate, url);

    /// Throws std::runtime_error when the text is no such list, or a name in it would lead out of the bundle folder.
    static HeaderData Parse(const std::string& text);

    std::vector<OnlineAsset> assets;
    /// Sends the player to the store instead of downloading.
    bool forceUpdate = false;
    /// A file's address is this followed by its name.
    std::string url;
};

struct HeaderTargetData {
    GB_FIELDS(targetBundle);

    std::vector<std::string> targetBundle;
};

}  // namespace gb
