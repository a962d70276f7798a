#pragma once

#include <string>
#include <vector>

#include "engine/assets/Preferences.h"
#include "engine/flow/MainThread.h"
#include "platform/desktop/DesktopActivity.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace gb {

/// An engine on a desktop with an empty data folder, and no game.
class DeviceTest : public EngineTest {
protected:
    DeviceTest() { Reopen({}); }

    void Reopen(const DesktopSettings& settings) {
        device.reset();
        const auto open = [this](const std::string& target) {
            opened.push_back(target);
            return true;
        };
        device = std::make_unique<DesktopActivity>(folder.Path(), settings, Desktop{.open = open});
        device->onMessage.Listen(device.get(), [this](const std::string& callback, const std::string& value) {
            messages.push_back(callback + " " + value);
        });
    }

    /// Lets the network answer, and the game hear of it.
    void Settle() {
        ASSERT_TRUE(MainThread::WaitForPendingWork(std::chrono::minutes(1)));
        Frames(2);
    }

    TemporaryFolder folder;
    Preferences preferences{folder.Path() / "preferences.db"};
    std::unique_ptr<DesktopActivity> device;
    std::vector<std::string> opened;
    std::vector<std::string> messages;
};

}  // namespace gb
