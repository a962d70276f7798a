#pragma once

#include "engine/scene/Component.h"

namespace gb {

class Animator;

/// What the desktop lays over the game, on a canvas of its own: an alert, an ad, a dialog. Esc closes the topmost. It
/// destroys itself once closed.
class Overlay : public Component {
public:
    GB_FIELDS(anim);

    /// Null when there is none.
    static Overlay* Top();

    void Close();
    bool IsClosing() const { return leaving.IsRunning(); }

protected:
    void Open();

private:
    Routine Leave();

    Handle<Animator> anim;
    RoutineHandle leaving;
};

}  // namespace gb
