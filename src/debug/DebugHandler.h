#pragma once

#include <memory>
#include <string>

#include "debug/DebugSettings.h"
#include "engine/core/Handle.h"
#include "engine/flow/Routine.h"

namespace gb {

class DebugConsole;
class DebugManager;
class DebugTabs;
class Main;

/// The debug tools' root. Main always has one, and it does nothing until the host calls Init.
class DebugHandler : public Tracked {
public:
    DebugHandler();
    ~DebugHandler() override;

    /// Starts the console at once, and the panel and its mirror as soon as the save is loaded.
    void Init(Main& inMain, DebugSettings inSettings);

    bool DEBUGShouldShowInterstitial = true;
    DebugSettings settings;
    Handle<DebugConsole> debugConsole;
    /// Null until its entries are registered.
    Handle<DebugManager> panel;

private:
    Routine Run();
    void InitGameDebug();
    void DoUpdate();

    Handle<Main> main;
    std::vector<std::unique_ptr<DebugTabs>> tabs;
};

}  // namespace gb
