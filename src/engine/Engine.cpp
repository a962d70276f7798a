/*
 * Builds the systems and runs them through a frame in a fixed order. Input and queued main-thread
 * work come first, then the physics steps that are due, then the scene's update, routines, tweens
 * and animation, and at last layout and drawing. Pausing and quitting touch no system: they only
 * change flags and emit signals.
 */
#include "engine/Engine.h"

#include <utility>

#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/flow/MainThread.h"
#include "engine/flow/Scheduler.h"
#include "engine/flow/TweenPlayer.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"

namespace gb {

// Each may use those before it, so the scene comes last and goes first.
struct Engine::Systems {
    explicit Systems(const EngineSetup& setup)
        : time(setup.clock),
          random(setup.seed),
          screen(setup.windowSize),
          resources(setup.content ? setup.content : std::make_shared<FolderSource>(ContentFolder())) {
        interface.text = setup.text;
    }

    Time time;
    Random random;
    Screen screen;
    Resources resources;
    Input input;
    MainThread mainThread;
    Scheduler scheduler;
    TweenPlayer tweens;
    Physics physics;
    Interface interface;
    Scene scene;
};

Engine::Engine(const EngineSetup& setup) : systems(std::make_unique<Systems>(setup)) {}

// Routines and scene objects end here, while every system they may use still exists; the members
// are destroyed only afterwards.
Engine::~Engine() {
    systems->scheduler.StopAll();
    systems->scene.Clear();
}

void Engine::Step(const std::function<void()>& draw) {
    Systems& s = *systems;
    s.time.BeginFrame();
    s.input.BeginFrame();
    s.mainThread.Drain();
    s.interface.pointers.Run();

    // Runs as often as steps are due, which may be several times in a frame or not at all;
    // Interpolate follows once either way.
    while (s.time.NextPhysicsStep()) {
        s.physics.BeginStep();
        s.scene.Run(FramePhase::PhysicsStep);
        s.tweens.RunPhysicsStep();
        s.physics.Simulate();
    }
    s.physics.Interpolate();

    s.scene.Run(FramePhase::Update);
    s.scheduler.Run(Fiber::Phase::Update);
    s.tweens.RunFrame();
    s.scene.Run(FramePhase::Animate);
    s.scene.Run(FramePhase::LateUpdate);
    Layout::ApplyAll();

    if (draw) draw();

    s.scheduler.Run(Fiber::Phase::EndOfFrame);
    s.scene.FreeDestroyed();
}

void Engine::SetPaused(bool pause) {
    // The new state is stored before the signal goes out, so a listener already sees it in
    // IsPaused.
    if (!hasQuit && std::exchange(paused, pause) != pause) onPause.Emit(pause);
}

void Engine::Quit() {
    // Set before emitting, so a listener that calls Quit again causes no second signal.
    if (!std::exchange(hasQuit, true)) onQuit.Emit();
}

}  // namespace gb
