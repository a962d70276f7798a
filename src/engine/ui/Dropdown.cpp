/*
 * Opens a list of options and closes it when a row or the blocker behind it is clicked. Open
 * creates the blocker, moves the one `list` below it and adds a row for each option; Close takes
 * this back, and does nothing when already closed. The label is written from `value` at every late
 * update, so a direct write shows too.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace gb {

GB_COMPONENT(Dropdown);

void Dropdown::SetValue(int index) {
    // The lower bound is applied last, so that no options give 0 and not -1. Among three options,
    // 7 becomes 2.
    index = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    if (std::exchange(value, index) != index) onValueChanged.Emit(index);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (interactable) Open();
}

void Dropdown::Open() {
    if (IsOpen()) return;
    blocker = SceneObject::Create("DropdownBlocker", Object()->GetInParents<Canvas>()->Object());
    blocker->Rect().SetAnchors({0, 0}, {1, 1});
    blocker->Add<Button>()->onClick.Listen(this, [this] { Close(); });

    // A stand-in of the dropdown's own size, so that the list's anchors mean the same there.
    listHome = SceneObject::Create("DropdownList", Object());
    listHome->Rect().SetAnchors({0, 0}, {1, 1});
    listHome->SetParent(blocker);
    listPosition = list->Rect().AnchoredPosition();
    list->SetParent(listHome, false);
    list->SetActive(true);
    for (int i = 0; i < static_cast<int>(options.size()); ++i) AddRow(i);
    KeepListOnScreen();
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    for (const Handle<SceneObject>& row : std::exchange(rows, {})) row->Destroy();
    list->SetActive(false);
    list->Rect().SetAnchoredPosition(listPosition);
    // Takes the list out of the blocker before that is destroyed, so that it can be opened again.
    if (!Object()->IsBeingDestroyed()) list->SetParent(Object(), false);
    blocker->Destroy();
}

void Dropdown::AddRow(int index) {
    Button* row = item->Instantiate<Button>(items);
    rows.emplace_back(row->Object());
    row->Object()->GetInChildren<Text>()->text = options[index];
    if (SceneObject* mark = row->Object()->Find("selected")) mark->SetActive(index == value);
    row->onClick.Listen(this, [this, index] {
        // Closes first, so that listeners find the dropdown closed and may open it again.
        Close();
        SetValue(index);
    });
}

void Dropdown::KeepListOnScreen() {
    // The rows are new, so the list's area is right only once the layouts have run.
    Layout::ApplyAll();
    const Area area = list->Rect().WorldArea();
    // A list that reaches 30 below the screen and 20 past its right edge moves 30 up and 20 left.
    const Vec2 shift = glm::max(-area.min, 0.0f) + glm::min(Screen::Size() - area.Max(), 0.0f);
    list->SetPosition(list->Position() + Vec3(shift, 0));
}

void Dropdown::OnLateUpdate() {
    label->text = value >= 0 && value < static_cast<int>(options.size()) ? options[value] : "";
}

}  // namespace gb
