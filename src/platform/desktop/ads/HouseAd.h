#pragma once

#include "engine/core/Signal.h"
#include "platform/desktop/Overlay.h"

namespace gb {

class Button;
class Slider;
class Text;

/// A full-screen ad for the game itself. It can be closed at any time.
class HouseAd : public Overlay {
public:
    GB_DERIVED_FIELDS(Overlay, closeButton, actionButton, progress, countdown, whileRunning, whenFinished);

    void Show();
    /// Shows it as a video of that length.
    void Play(float seconds);

    Signal<> onClicked;
    /// Not when it is closed before its end.
    Signal<> onWatched;

private:
    Routine Run(float seconds);

    Handle<Button> closeButton;
    Handle<Button> actionButton;
    // A video's
    OptionalHandle<Slider> progress;
    OptionalHandle<Text> countdown;
    OptionalHandle<SceneObject> whileRunning;
    OptionalHandle<SceneObject> whenFinished;
};

}  // namespace gb
