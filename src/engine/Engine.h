#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "engine/ui/TextSources.h"

namespace gb {

class AssetSource;

struct EngineSetup {
    /// Must outlive the engine.
    const Clock& clock;
    uint64_t seed = 1;
    /// Decides the screen's shape; see Screen.
    Vec2 windowSize{540, 960};
    /// The built content when null.
    std::shared_ptr<const AssetSource> content;
    /// Needed before any text is laid out.
    TextSources text;
};

/// Owns the scene and every system, and steps them. It opens no window, GL context or sound device: the host adds
/// those, and the game behaves the same without them. One exists at a time, on the main thread.
class Engine : public Singleton<Engine> {
public:
    explicit Engine(const EngineSetup& setup);
    ~Engine();

    /// One frame, as long as the clock has moved since the last. `draw` runs between layout and the end-of-frame
    /// routines.
    void Step(const std::function<void()>& draw = {});

    /// The host tells the game, which listens below. Repeats are ignored; so is everything after Quit.
    void SetPaused(bool pause);
    void Quit();
    bool IsPaused() const { return paused; }

    /// The game asks the host to call Quit once this frame is over.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    Signal<bool> onPause;
    Signal<> onQuit;

private:
    struct Systems;

    std::unique_ptr<Systems> systems;
    bool paused = false;
    bool quitRequested = false;
    bool hasQuit = false;
};

}  // namespace gb
