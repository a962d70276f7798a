#pragma once

#include "debug/console/LogHistoryView.h"
#include "engine/scene/Component.h"

namespace gb {

class ImGuiSurface;

/// The game's log in a window at the top of the screen. The back-quote key toggles it, and an exception opens it.
class DebugConsole : public Component {
public:
    void DoUpdate();
    void SetVisibility(bool val);
    bool IsVisible() const;
    /// Writes the log as a page in the data folder, and opens that.
    void EmailLog();

    LogHistory logHistory{true};

private:
    void OnCreate() override;
    void OnGUI();
    void SetMaximized(bool val);

    LogHistoryView logHistoryView{logHistory};
    Handle<ImGuiSurface> surface;
    bool maximized = false;
};

}  // namespace gb
