/*
 * Edits one line of text from the frame's typed characters and key events. The field with the
 * keyboard is the one that Interface points to, so at most one has it. OnUpdate decodes the text
 * to whole characters, applies the input at the caret and encodes it again. OnLateUpdate then
 * picks the stretch that fits the label, and Paint places the caret from that same stretch, so it
 * relies on the late update having run.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace gb {
namespace {

constexpr float CARET_WIDTH = 4;
constexpr double BLINK_SECONDS = 1;

bool Allows(ContentType type, const std::u32string& characters, size_t caret, char32_t typed) {
    // The character classes of the C library take no value beyond a byte; 0 belongs to none of
    // those used here, so other characters are refused.
    const int ascii = typed < 128 ? static_cast<int>(typed) : 0;
    const bool isSign = typed == '-' && caret == 0;
    const bool isNumber = type == ContentType::IntegerNumber || type == ContentType::DecimalNumber;
    // Nothing may go before a leading minus: in "-5" with the caret at 0, both a digit and a
    // second minus are refused.
    if (isNumber && caret == 0 && characters.starts_with('-')) return false;
    switch (type) {
        case ContentType::Pin: return std::isdigit(ascii);
        case ContentType::IntegerNumber: return std::isdigit(ascii) || isSign;
        case ContentType::DecimalNumber:
            return std::isdigit(ascii) || isSign || (typed == '.' && characters.find('.') == characters.npos);
        case ContentType::Alphanumeric: return std::isalnum(ascii);
        case ContentType::EmailAddress: return std::isgraph(ascii);
        default: return typed >= ' ';
    }
}

}  // namespace

GB_COMPONENT(InputField);

bool InputField::HasKeyboard() {
    return Interface::Instance().focused || Interface::Instance().lastEditFrame == Time::Frame();
}

bool InputField::IsFocused() const {
    return Interface::Instance().focused == this;
}

void InputField::Focus() {
    if (IsFocused()) return;
    // This must come before the new focus is set, because EndEdit does nothing for a field that
    // has already lost it.
    if (InputField* other = Interface::Instance().focused) other->EndEdit();
    Interface::Instance().focused = this;
    textBeforeEdit = text;
    caret = DecodeUtf8(text).size();
    blinkStart = Time::UnscaledElapsed();
}

void InputField::EndEdit() {
    if (!IsFocused()) return;
    // Focus is given up before the listeners hear of it, so one of them may focus a field again.
    OnDisable();
    onEndEdit.Emit(std::string(text));
}

// A field that is disabled in mid-edit lets go of the keyboard without onEndEdit.
void InputField::OnDisable() {
    if (!IsFocused()) return;
    Interface::Instance().focused = nullptr;
    Interface::Instance().lastEditFrame = Time::Frame();
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (interactable) Focus();
}

void InputField::OnUpdate() {
    if (!IsFocused()) return;
    std::u32string characters = DecodeUtf8(text);
    // Other code may have shortened the text since the last frame, and inserting or erasing past
    // its end would throw.
    caret = std::min(caret, characters.size());
    bool ends = false;
    for (const char32_t typed : DecodeUtf8(Input::TypedText())) Type(characters, typed);
    for (const KeyEvent& event : Input::KeyEvents()) {
        if (!event.isDown) continue;
        Edit(characters, event.key);
        ends |= event.key == Key::Enter || event.key == Key::Escape;
    }
    if (std::string edited = EncodeUtf8(characters); edited != text)
        onValueChanged.Emit(std::string(text = std::move(edited)));
    // Ending comes last, so that onEndEdit follows onValueChanged and carries the text that Escape
    // restored.
    if (ends) EndEdit();
}

void InputField::Type(std::u32string& characters, char32_t typed) {
    const bool isFull = characterLimit > 0 && characters.size() >= static_cast<size_t>(characterLimit);
    if (!isFull && Allows(contentType, characters, caret, typed)) characters.insert(caret++, 1, typed);
    blinkStart = Time::UnscaledElapsed();
}

void InputField::Edit(std::u32string& characters, Key key) {
    switch (key) {
        case Key::Backspace:
            if (caret > 0) characters.erase(--caret, 1);
            break;
        // At the end of the text this erases nothing.
        case Key::Delete: characters.erase(caret, 1); break;
        case Key::Left: caret -= caret > 0; break;
        case Key::Right: caret += caret < characters.size(); break;
        case Key::Home: caret = 0; break;
        case Key::Escape: characters = DecodeUtf8(textBeforeEdit); [[fallthrough]];
        case Key::End: caret = characters.size(); break;
        default: return;
    }
    blinkStart = Time::UnscaledElapsed();
}

void InputField::OnLateUpdate() {
    if (placeholder) placeholder->SetActive(text.empty());
    std::u32string characters = DecodeUtf8(text);
    // One star for each character keeps the caret's index valid in the disguised text.
    if (contentType == ContentType::Password || contentType == ContentType::Pin) std::ranges::fill(characters, '*');
    ShowAroundCaret(std::move(characters));
}

void InputField::ShowAroundCaret(std::u32string characters) {
    Font& font = Font::Of(label->font);
    const auto fits = [&](size_t from, size_t to) {
        float ems = 0;
        for (size_t i = from; i < to; ++i) ems += font.Advance(characters[i]);
        return ems * label->fontSize <= label->Rect().Size().x;
    };
    caret = std::min(caret, characters.size());
    const size_t anchor = IsFocused() ? caret : 0;
    // The view moves no more than the caret demands. With room for 5 of 8 equal characters and the
    // caret at the end, it starts at 3; moving the caret to 2 pulls the start back to 2.
    firstShown = fits(0, characters.size()) ? 0 : std::min(firstShown, anchor);
    while (firstShown < anchor && !fits(firstShown, anchor)) ++firstShown;
    size_t end = anchor;
    while (end < characters.size() && fits(firstShown, end + 1)) ++end;
    // Typed markup has to show as it was typed.
    label->richText = false;
    label->text = EncodeUtf8(characters.substr(firstShown, end - firstShown));
}

void InputField::Paint(CanvasPainter& painter) {
    // The caret shows in the first half of each period, and typing restarts the period so that it
    // stays visible.
    if (!IsFocused() || std::fmod(Time::UnscaledElapsed() - blinkStart, BLINK_SECONDS) > BLINK_SECONDS / 2) return;
    const Area area = label->Rect().LocalArea();
    const std::vector<TextLayout::Character>& shown = label->Arranged().characters;
    // Counts the shown characters left of the caret: at 5 with the first shown at 3, it stands
    // after the second.
    const size_t before = std::min(caret - std::min(firstShown, caret), shown.size());
    float x = shown.empty() ? area.size.x * SpareRoomBefore(label->alignment).x : shown[0].origin.x;
    if (before > 0) x = shown[before - 1].origin.x + shown[before - 1].advance;
    painter.SetTransform(label->Object()->WorldMatrix());
    painter.Quad({{area.min.x + x, area.Center().y - label->fontSize / 2}, {CARET_WIDTH, label->fontSize}},
                 label->color);
}

}  // namespace gb
