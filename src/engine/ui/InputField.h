#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Signal.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace gb {

class Text;

GB_ENUM(ContentType, Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password,
        Pin, Custom);

/// One line that the player types. A click gives it the keyboard; Enter, Escape (which takes the typing back) or a
/// press elsewhere ends the edit. As a graphic it is the caret, in the label's colour.
class InputField : public Graphic, public PointerHandler {
public:
    GB_DERIVED_FIELDS(Graphic, text, characterLimit, contentType, interactable, label, placeholder);

    /// Whether keys are meant for some field, and not for the game. Still true in the frame of the key that ends an
    /// edit.
    static bool HasKeyboard();

    void Focus();
    void EndEdit();
    bool IsFocused() const;

    void OnPointerClick(const PointerEvent& event) override;
    void Paint(CanvasPainter& painter) override;

    /// Writing to it tells no listener.
    std::string text;
    /// In characters; 0 is no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    bool interactable = true;
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    /// Shows as much of the text as fits, around the caret.
    Handle<Text> label;
    /// Active while the text is empty.
    OptionalHandle<SceneObject> placeholder;

protected:
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Type(std::u32string& characters, char32_t typed);
    void Edit(std::u32string& characters, Key key);
    void ShowAroundCaret(std::u32string characters);

    std::string textBeforeEdit;
    /// Both count characters.
    size_t caret = 0;
    size_t firstShown = 0;
    double blinkStart = 0;
};

}  // namespace gb
