/*
 * Keeps the list of live layouts and applies them in passes, so that one applied early still
 * follows a size that a later one changed.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Interface.h"

namespace gb {

/// Layouts that size each other could go on for ever.
constexpr int MOST_PASSES = 8;

void Layout::ApplyAll() {
    Interface& interface = Interface::Instance();
    for (int pass = 0; pass < MOST_PASSES; ++pass) {
        interface.hasResized = false;
        for (Layout* layout : interface.layouts) Guarded([layout] { layout->Apply(); });
        if (!interface.hasResized) return;
    }
}

void Layout::Resize(RectTransform& rect, Vec2 size) {
    // Differences this small are ignored, or rounding alone could keep asking for another pass.
    if (glm::distance(rect.Size(), size) < 0.01f) return;
    rect.SetSize(size);
    Interface::Instance().hasResized = true;
}

void Layout::OnEnable() {
    Interface::Instance().layouts.push_back(this);
}

void Layout::OnDisable() {
    std::erase(Interface::Instance().layouts, this);
}

}  // namespace gb
