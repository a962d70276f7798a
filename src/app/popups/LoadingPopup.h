#pragma once

#include <cstdint>

#include "app/ui/OrvelUI.h"
#include "engine/flow/Task.h"

namespace gb {

/// Shown while the game gets back in step with the server, and then closes itself. It asks for the time and, failing
/// that, for a new session; a payload of `true` goes straight to the latter. When that fails too, the no-internet
/// popup follows.
class LoadingPopup : public OrvelUI {
public:
    GB_DERIVED_FIELDS(OrvelUI, loadingText);

    Routine Enter(StateChangePayload payload) override;

private:
    Task<> CheckConnection(bool forceReconnect);
    /// Both tell whether the clock is in step now.
    Task<bool> Connect();
    Task<bool> RequestTime();
    void SyncTime(int64_t serverTime);

    Handle<Text> loadingText;
};

}  // namespace gb
