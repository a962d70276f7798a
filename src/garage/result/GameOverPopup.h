#pragma once

#include "app/audio/Sounds.h"
#include "app/ui/OrvelUI.h"
#include "app/ui/StateChangePayload.h"

namespace gb {

class Text;

/// The banner at the end of a match, which then leads to the podium. Its values: whether time ran out, the rewards
/// (std::vector<Reward>), and optionally an Action for when their icons have landed.
class GameOverPopup : public OrvelUI {
public:
    GB_DERIVED_FIELDS(OrvelUI, gameOverText);

    Routine Enter(StateChangePayload payload) override;
    Routine Exit() override;

private:
    SFX EndSound(bool isTimesUp) const;

    Handle<Text> gameOverText;
};

}  // namespace gb
