/*
 * Registers enabled canvases with Interface and fits each one to the screen, on enabling and again
 * at every late update. Size, scale and position all follow from ScaleFactor and the screen, so
 * values written to them elsewhere do not last.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Mask.h"

namespace gb {

GB_COMPONENT(Canvas);
GB_COMPONENT(CanvasGroup);
GB_COMPONENT(Mask);

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> canvases = Interface::Instance().canvases;
    // Stable, so that canvases of equal order stay as they were enabled.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    return canvases;
}

float Canvas::ScaleFactor() const {
    const Vec2 scale = Screen::Size() / referenceResolution;
    // A weighted geometric mean: where the width ratio is 2 and the height ratio 1, matchHeight 0
    // gives 2, 0.5 about 1.41 and 1 gives 1.
    return std::pow(scale.x, 1 - matchHeight) * std::pow(scale.y, matchHeight);
}

void Canvas::OnEnable() {
    Interface::Instance().canvases.push_back(this);
    FillScreen();
}

void Canvas::OnDisable() {
    std::erase(Interface::Instance().canvases, this);
}

void Canvas::FillScreen() {
    const float scale = ScaleFactor();
    Rect().SetSize(Screen::Size() / scale);
    Object()->SetLocalScale(Vec3(scale));
    Object()->SetLocalPosition({Screen::Size() * Rect().Pivot(), 0});
}

}  // namespace gb
