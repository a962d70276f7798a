#pragma once

#include <string>

#include "platform/Activity.h"
#include "platform/TextMap.h"

namespace gb {

class GameSupport;
class Main;

/// Shares through the device, and writes to customer support.
class ShareHandler : public Tracked {
public:
    void Init(Main& inMain);

    void ShareTo(ShareType type, const std::string& title, const std::string& message, const std::string& imagePath);
    void ShareLink(const std::string& title, const std::string& url);
    /// Either ends the share, whatever the device says about it.
    void OnShareSuccess(const std::string& /*val*/) { processingShare = false; }
    void OnShareFailed(const std::string& /*val*/) { processingShare = false; }
    bool IsProcessingShare() const { return processingShare; }

    /// Adds to `customMetaDataMap`, and never takes from it.
    void UpdateHelpshiftMetaData();
    void SendSupportMail();

    /// What support is told about the player.
    TextMap customMetaDataMap;
    bool processingShare = false;

private:
    Handle<GameSupport> gameSupport;
};

}  // namespace gb
