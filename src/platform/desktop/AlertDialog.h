#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace gb {

class Animator;
class Button;
class Text;

/// A message with one button, over everything else. It destroys itself once closed.
class AlertDialog : public Component {
public:
    GB_FIELDS(titleText, messageText, okButton, anim);

    void Show(const std::string& title, const std::string& message);
    void Close();

private:
    Routine Leave();

    Handle<Text> titleText;
    Handle<Text> messageText;
    Handle<Button> okButton;
    Handle<Animator> anim;
    RoutineHandle leaving;
};

}  // namespace gb
