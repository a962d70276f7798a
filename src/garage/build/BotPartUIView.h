#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace gb {

class BuildView;
class CanvasGroup;
class GameManager;
struct PartsDB;

/// A tile that is itself dragged onto the robot. The inventory list uses ItemView instead.
class BotPartUIView : public Component, public PointerHandler {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(canvasGroup);

    void Init(GameManager& gameManager, BuildView& inBuildView, const std::string& id);

    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

private:
    Handle<CanvasGroup> canvasGroup;
    Handle<BuildView> buildView;
    const PartsDB* partsDB = nullptr;
};

}  // namespace gb
