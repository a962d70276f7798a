#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace gb {

class Template;
class Text;

/// A choice of one among `options`. A click opens `list` over everything else on the canvas, with a copy of `item`
/// for each option; a click anywhere else closes it.
class Dropdown : public Component, public PointerHandler {
public:
    static constexpr bool IS_RECTANGULAR = true;
    GB_FIELDS(options, value, interactable, label, list, items, item);

    /// Keeps it in range and tells the listeners when it changes. Writing to `value` does neither.
    void SetValue(int index);
    void Open();
    void Close();
    bool IsOpen() const { return blocker != nullptr; }

    void OnPointerClick(const PointerEvent&) override;

    std::vector<std::string> options;
    int value = 0;
    bool interactable = true;
    Signal<int> onValueChanged;

    /// Shows the chosen option.
    Handle<Text> label;
    /// Inactive in the template.
    Handle<SceneObject> list;
    /// The layout group, on or below `list`, that takes the rows.
    Handle<SceneObject> items;
    /// A row: a Button with a Text on or below it. Its object named "selected", if any, marks the chosen option.
    std::shared_ptr<Template> item;

protected:
    void OnDisable() override { Close(); }

private:
    void OnLateUpdate() override;
    void AddRow(int index);
    void KeepListOnScreen();

    /// Covers the canvas while the list is open.
    Handle<SceneObject> blocker;
    /// Holds the list while it is open, where the dropdown is.
    Handle<SceneObject> listHome;
    Vec2 listPosition;
    std::vector<Handle<SceneObject>> rows;
};

}  // namespace gb
