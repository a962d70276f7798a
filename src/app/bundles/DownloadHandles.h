#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Handle.h"

namespace gb {

class Download;
struct OnlineAsset;

GB_ENUM(DownloadStatus, IDLE, DOWNLOADING, ERROR, FINISHED);

/// One download.
struct DownloadHandles {
    /// A bundle of the asset server at `baseUrl`, then its manifest, both bound for the bundle folder.
    static std::array<std::shared_ptr<DownloadHandles>, 2> Of(const OnlineAsset& asset, const std::string& baseUrl);

    bool IsManifest() const { return name.find(".manifest") != name.npos; }

    std::string name;
    std::string url;
    std::string savePath;
    /// The version tag to record once it has finished; empty for a manifest.
    std::string crc;
    DownloadStatus status = DownloadStatus::IDLE;
    /// While it runs.
    Handle<Download> _webClient;
};

using DownloadRef = std::shared_ptr<DownloadHandles>;

}  // namespace gb
