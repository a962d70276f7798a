#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

struct ImGuiContext;

namespace gb {

class Texture;

/// A rectangle of a canvas that shows Dear ImGui. It is fed by the engine's input and painted like any graphic, so
/// it works without a display too, and keeps the pointer from what lies below it.
class ImGuiSurface : public Graphic, public PointerHandler {
public:
    ImGuiSurface();
    ~ImGuiSurface() override;

    /// On a new canvas, which it fills.
    static ImGuiSurface* Create(const std::string& name, int sortOrder, SceneObject* parent = nullptr);

    void Paint(CanvasPainter& painter) override;
    bool TakesDrags() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { isDown = wasPressed = true; }
    void OnPointerUp(const PointerEvent&) override { isDown = false; }
    void OnWheel(float notches) override { wheel += notches; }

    /// Once a frame while active, inside a window that fills the surface.
    Signal<> onGUI;

private:
    void OnDisable() override { isDown = false; }
    void OnLateUpdate() override;
    void FeedInput();

    ImGuiContext* context;
    std::unique_ptr<Texture> fontTexture;
    bool isDown = false;
    /// So that a press shorter than a frame is still seen.
    bool wasPressed = false;
    float wheel = 0;
};

}  // namespace gb
