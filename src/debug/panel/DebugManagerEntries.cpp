/*
 * Fills the panel's tabs: the Add methods instantiate widgets from templates and connect them to
 * callbacks. Except for AddInputButton, they also append a record to the tab's mirrorItems, which
 * describes the entry to the client. Buttons, sliders, dropdowns and inputs register a handler in
 * debugServer.methods too, keyed by command type and callback name, so that a client's command
 * reaches the same callback. In the other direction, changes made to sliders, dropdowns and input
 * fields on the device are sent to the client.
 */
#include "debug/panel/DebugManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/RecordJson.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace gb {
namespace {

// Content types other than the two numeric ones are announced to the client as strings.
DebugUIDataParseType ParseTypeOf(ContentType type) {
    if (type == ContentType::IntegerNumber) return DebugUIDataParseType::Integer;
    return type == ContentType::DecimalNumber ? DebugUIDataParseType::Float : DebugUIDataParseType::String;
}

}  // namespace

// The kind picks the template and also prefixes the object's name, as in "Slider_Volume".
// FinishInitialize sorts by what follows the first underscore, so a kind must not contain one.
SceneObject* DebugManager::AddEntry(const std::string& kind, const std::string& displayName,
                                    const std::string& tabName) {
    SceneObject* entry = Resources::Load<Template>("Debug/" + kind)->Instantiate(Tab(tabName).root);
    entry->name = kind + "_" + displayName;
    return entry;
}

// Tab uses this for the home tab's buttons as well. Mirroring is left to AddButton, so a button
// made here directly stays on the device.
SceneObject* DebugManager::CreateButton(const std::string& displayName, Action callback, const std::string& tabName) {
    SceneObject* entry = AddEntry("Button", displayName, tabName);
    entry->GetInChildren<Text>()->text = displayName;
    entry->Get<Button>()->onClick.Listen(this, std::move(callback));
    return entry;
}

void DebugManager::AddButton(const std::string& displayName, const DebugCallback<void()>& callback,
                             const std::string& tabName, bool searchable) {
    SceneObject* entry = CreateButton(displayName, callback.call, tabName);
    if (searchable) Tab(tabName).searchable.emplace_back(displayName, entry);
    Tab(tabName).mirrorItems.push_back({DebugCommandType::Button, displayName, callback.name});
    // A client's command runs the callback directly, not through the widget, and its argument is
    // ignored. An unnamed callback lands under the empty name, which HandleMessage never runs.
    debugServer.methods[{DebugCommandType::Button, callback.name}] = [callback](const std::string&) {
        callback.call();
    };
}

void DebugManager::AddSlider(const std::string& displayName, const DebugCallback<void(float)>& callback, float minValue,
                             float maxValue, float initialValue, const std::string& tabName) {
    // The widget works in positions from 0 to 1, and this record converts them: for a range of 10
    // to 30 and an initial value of 15, the position is 5 / 20 = 0.25, and ValueAt(0.25) gives 15
    // again.
    const DebugUISliderData data{callback.name, minValue, maxValue, initialValue};
    SceneObject* entry = AddEntry("Slider", displayName, tabName);
    Slider* slider = entry->GetInChildren<Slider>();
    // The lambda outlives this call, so it holds copies of the parameters. The callback and the
    // label get the converted value, the client the bare position.
    const auto onMoved = [=, this, label = entry->GetInChildren<Text>()](float position) {
        callback.call(data.ValueAt(position));
        label->text = fmt::format("{}\n{:.2f}", displayName, data.ValueAt(position));
        debugServer.SendMessage(DebugUIDataWrapperType::SliderValChange,
                                ToJson(DebugSliderValChange{callback.name, position, maxValue}));
    };
    slider->SetValue(data.InitialPosition());
    // Listening starts after SetValue, so it is the direct call below that runs the callback for
    // the initial value.
    slider->onValueChanged.Listen(this, onMoved);
    onMoved(slider->value);

    Tab(tabName).mirrorItems.push_back({DebugCommandType::Slider, displayName, ToJson(data)});
    debugServer.methods.try_emplace({DebugCommandType::Slider, callback.name}, [slider](const std::string& text) {
        if (const auto position = ReadNumber<float>(text)) slider->SetValue(*position);
    });
}

void DebugManager::AddDropdown(const std::string& displayName, const DebugCallback<void(int)>& callback,
                               const std::vector<std::string>& options, int initialIndex, const std::string& tabName) {
    Dropdown* dropdown = AddEntry("Dropdown", displayName, tabName)->Get<Dropdown>();
    dropdown->options = options;
    // Set before listening, so that, unlike a slider, a dropdown does not run its callback for the
    // initial choice.
    dropdown->SetValue(initialIndex);
    dropdown->onValueChanged.Listen(this, [this, callback](int index) {
        callback.call(index);
        debugServer.SendMessage(DebugUIDataWrapperType::DropdownValChange,
                                ToJson(DebugDropdownValChange{callback.name, index}));
    });

    Tab(tabName).mirrorItems.push_back(
        {DebugCommandType::Dropdown, displayName, ToJson(DebugUIDropdownData{callback.name, options, initialIndex})});
    debugServer.methods[{DebugCommandType::Dropdown, callback.name}] = [dropdown, callback](const std::string& text) {
        // The whole text must be one integer: "2" is accepted, while "" and "2.5" are dropped.
        const auto index = ReadNumber<int>(text);
        if (!index) return;
        callback.call(*index);
        dropdown->SetValue(*index);
    };
}

void DebugManager::CreateInspector(const std::string& displayName, Getter callback, const std::string& tabName,
                                   bool isMirrored) {
    // DoUpdate polls the callback from this list; the flag decides whether SendInspectors reports
    // it too.
    inspectors.push_back(
        {displayName, std::move(callback), AddEntry("Inspector", displayName, tabName)->Get<Text>(), isMirrored});
}

void DebugManager::AddInspector(const std::string& displayName, Getter callback, const std::string& tabName) {
    Tab(tabName).mirrorItems.push_back({DebugCommandType::Label, displayName, callback.name});
    CreateInspector(displayName, std::move(callback), tabName, true);
}

void DebugManager::CreateInput(const std::string& displayName, Setter finishEdit, ContentType inputType,
                               const std::string& tabName, bool allowEmpty) {
    InputField* field = AddEntry("InputField", displayName, tabName)->GetInChildren<InputField>();
    field->contentType = inputType;
    field->onEndEdit.Listen(this, [this, finishEdit = std::move(finishEdit), allowEmpty](const std::string& typed) {
        // The replacement comes before both uses, so the callback and the client get the same
        // text.
        const std::string text = typed.empty() && !allowEmpty ? "0" : typed;
        finishEdit.call(text);
        debugServer.SendMessage(DebugUIDataWrapperType::InputValChange,
                                ToJson(DebugInputValChange{finishEdit.name, text}));
    });
}

void DebugManager::AddInput(const std::string& displayName, Setter finishEdit, Getter display, ContentType inputType,
                            const std::string& tabName, bool allowEmpty) {
    // The names and the handler are copied out before finishEdit and display are moved from, so
    // these steps must keep their order. The display's inspector is not mirrored; the input's
    // record already carries its name.
    const DebugUIInputData data{finishEdit.name, display.name, ParseTypeOf(inputType)};
    Tab(tabName).mirrorItems.push_back({DebugCommandType::Input, displayName, ToJson(data)});
    debugServer.methods[{DebugCommandType::Input, finishEdit.name}] = finishEdit.call;
    CreateInput(displayName, std::move(finishEdit), inputType, tabName, allowEmpty);
    CreateInspector(displayName, std::move(display), tabName, false);
}

// Adds no mirror record and no handler. The two entries share a display name and differ in kind,
// InputField and Button.
void DebugManager::AddInputButton(const std::string& displayName, Setter finishEdit, Action buttonCallback,
                                  ContentType inputType, const std::string& tabName, bool allowEmpty) {
    CreateInput(displayName, std::move(finishEdit), inputType, tabName, allowEmpty);
    CreateButton(displayName, std::move(buttonCallback), tabName);
}

}  // namespace gb
