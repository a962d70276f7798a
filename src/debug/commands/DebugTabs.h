#pragma once

#include "app/GameManager.h"
#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/framework/Orvel.h"
#include "app/native/NativeWrapper.h"
#include "app/ui/UIManager.h"
#include "debug/panel/DebugManager.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"

namespace gb {

/// A family of the panel's tabs, with the state that their entries share. Entries go into the tab last begun.
/// Handler names are what remote clients send: keep them as they are.
class DebugTabs : public Tracked {
public:
    DebugTabs(Main& main, DebugManager& panel) : main(main), panel(panel) {}

protected:
    using Getter = DebugManager::Getter;

    GameManager& Hub() const { return *main.gameManager; }
    GameSupport& Support() const { return *main.gameSupport; }
    NativeWrapper& Native() const { return *Support().nativeWrapper; }

    void BeginTab(std::string name) { tab = std::move(name); }

    void AddButton(const std::string& label, std::string handlerName, Action action) {
        panel.AddButton(label, {std::move(handlerName), std::move(action)}, tab);
    }

    void AddInspector(const std::string& label, std::function<FormatValue()> read, std::string handlerName = {}) {
        panel.AddInspector(label, {std::move(handlerName), [read = std::move(read)] { return FormatOne(read()); }},
                           tab);
    }

    /// `value` must last as long as the panel.
    void AddText(const std::string& label, std::string setterName, std::string getterName, std::string& value,
                 ContentType type = ContentType::Alphanumeric, bool allowEmpty = false) {
        panel.AddInput(label, {std::move(setterName), [&value](const std::string& text) { value = text; }},
                       {std::move(getterName), [&value] { return value; }}, type, tab, allowEmpty);
    }

    /// A text that is not a number changes nothing. `value` must last as long as the panel.
    template <class Number>
    void AddNumber(const std::string& label, std::string setterName, std::string getterName, Number& value,
                   Action onChanged = {}) {
        const auto set = [&value, onChanged = std::move(onChanged)](const std::string& text) {
            const std::optional<Number> number = ReadNumber<Number>(text);
            if (!number) return;
            value = *number;
            if (onChanged) onChanged();
        };
        panel.AddInput(label, {std::move(setterName), set},
                       {std::move(getterName), [&value] { return FormatOne(value); }},
                       std::is_integral_v<Number> ? ContentType::IntegerNumber : ContentType::DecimalNumber, tab);
    }

    Main& main;
    DebugManager& panel;
    std::string tab;
};

}  // namespace gb
