#pragma once

#include <string>

#include "app/ui/OrvelUI.h"
#include "app/ui/StateChangePayload.h"

namespace gb {

class Button;
class Image;
class PartDetails;
class SkillTooltipView;
class Text;
struct PartsDB;

/// The reveal of a part that has just been made. Its values: the part (const PartsDB*), and an Action for when the
/// reveal is over.
class ResearchResultPopup : public OrvelUI {
public:
    GB_DERIVED_FIELDS(OrvelUI, details, blueprintContainer, partImage, skillButton, skillInfo, collectButton,
                      collectButtonText);

    void Init() override;
    Routine Enter(StateChangePayload payload) override;
    Routine Exit() override;

    void RefreshText();
    bool StateCorrect() const;
    void OnCollectButtonPressed();
    void OnButtonSkillInfoPressed();

    Handle<Button> collectButton;

private:
    void OnRevealEvent(const std::string& event);

    Handle<PartDetails> details;
    Handle<SceneObject> blueprintContainer;
    /// Stands in where there is no model.
    Handle<Image> partImage;
    Handle<Button> skillButton;
    Handle<SkillTooltipView> skillInfo;
    Handle<Text> collectButtonText;

    const PartsDB* partsDB = nullptr;
    Handle<SceneObject> partModel;
    bool isAnimating = false;
};

}  // namespace gb
