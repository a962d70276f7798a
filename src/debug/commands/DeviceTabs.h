#pragma once

#include "app/copy/CopyManager.h"
#include "debug/commands/DebugTabs.h"
#include "engine/ui/RawImage.h"

namespace gb {

/// The tabs that try the device's services and the screen manager.
class DeviceTabs : public DebugTabs {
public:
    using DebugTabs::DebugTabs;

    void AddRemoteClient();
    void AddMisc();
    void AddVideo();
    void AddCopy();
    void AddShare();
    void AddHaptic();
    void AddTest();
    void AddAudio();

private:
    void PlayVideo(std::string address);
    void ShowCopy(LangSupport language, const std::string& title);
    Routine TakeScreenshot();

    Handle<RawImage> videoScreen;
    float delta1 = 0;
    int remoteDropdown = 0;
    std::string remoteInput;
};

}  // namespace gb
