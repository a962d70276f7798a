#pragma once

#include <string>

#include "platform/desktop/Overlay.h"

namespace gb {

class Button;
class Text;

/// A message with one button, over everything else.
class AlertDialog : public Overlay {
public:
    GB_DERIVED_FIELDS(Overlay, titleText, messageText, okButton);

    void Show(const std::string& title, const std::string& message);

private:
    Handle<Text> titleText;
    Handle<Text> messageText;
    Handle<Button> okButton;
};

}  // namespace gb
