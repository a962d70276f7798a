#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Playback.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace gb {

/// A state machine over keyframed clips, written inside its element (docs/animation.md). It starts again from its
/// first state whenever it comes alive.
class Animator : public Component {
public:
    GB_FIELDS(unscaled);

    bool HasTrigger(std::string_view trigger) const;
    /// The trigger stays set until a transition uses it or it is reset. An unknown one is an error.
    void SetTrigger(std::string_view trigger);
    /// Resets the others, so that of several requests in a frame the last counts.
    void SetOnlyTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    const std::string& State() const;
    bool IsInState(std::string_view state) const { return State() == state; }

    bool ClaimsElement(std::string_view tag) const override { return tag == "State" || tag == "Transition"; }
    void ReadTemplate(const Element& element) override;

    /// A clip's named events, as they are passed.
    Signal<const std::string&> onEvent;
    bool unscaled = false;

protected:
    void OnEnable() override { Enter(0, 0); }

private:
    struct Machine;

    void OnAnimate() override;
    void Enter(size_t next, float blend);
    bool TakeTransition();

    std::shared_ptr<const Machine> machine;
    Playback playback;
    std::vector<std::string> triggers;
    size_t state = 0;
};

}  // namespace gb
