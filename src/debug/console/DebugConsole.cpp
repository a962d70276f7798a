/*
 * Runs the log console's window: its visibility, its size, the header bar and the log export.
 * OnCreate builds the surface that the other methods work on, and the surface calls OnGUI to draw
 * the buttons and hand the rest to logHistoryView. The backquote key toggles the window, and a
 * logged exception opens it.
 */
#include "debug/console/DebugConsole.h"

#include <imgui.h>

#include "debug/console/ConsoleIcons.h"
#include "debug/console/ImGuiSurface.h"
#include "debug/console/LogExport.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "platform/Activity.h"
#include "transport/Http.h"

namespace gb {

/// Over the panel.
constexpr int SORT_ORDER = 101;
// Minimized, the window spans 0.6 to 1 of the vertical anchors; maximized, it spans 0 to 1.
constexpr float SHARE_OF_SCREEN = 0.4f;

void DebugConsole::OnCreate() {
    // Must come first, since SetMaximized and SetVisibility both use the surface.
    surface = ImGuiSurface::Create("Window", SORT_ORDER, Object());
    surface->onGUI.Listen(this, [this] { OnGUI(); });
    SetMaximized(false);
    SetVisibility(false);
    logHistory.logHistoryItemAdded.Listen(this, [this](const LogHistoryItem& item) {
        if (item.type == LogType::Exception) SetVisibility(true);
    });
}

void DebugConsole::DoUpdate() {
    logHistory.DoUpdate();
    // The whole typed text has to be the one character, so a backquote that arrives together with
    // others does not toggle.
    if (Input::TypedText() == "`") SetVisibility(!IsVisible());
}

void DebugConsole::SetVisibility(bool val) {
    surface->Object()->SetActive(val);
}

bool DebugConsole::IsVisible() const {
    return surface->IsLive();
}

void DebugConsole::SetMaximized(bool val) {
    maximized = val;
    surface->Rect().SetAnchors({0, maximized ? 0 : 1 - SHARE_OF_SCREEN}, {1, 1});
}

void DebugConsole::EmailLog() {
    logHistory.DoUpdate();
    const std::filesystem::path path = Activity::Instance().PersistentDataPath() / LogFileName();
    WriteFile(path, LogAsHtml(logHistory));
    // Every name escaped, so that a folder with "#" or "%" in it still opens this file.
    std::string url = "file://";
    // relative_path drops the leading slash and the loop puts one before each name, so "/a b/c"
    // becomes "/a%20b/c".
    for (const auto& part : path.relative_path()) url += "/" + EscapeUrlPart(part.string());
    Activity::Instance().OpenUrl(url);
}

void DebugConsole::OnGUI() {
    constexpr ImU32 ICON = IM_COL32(220, 222, 235, 255);
    if (IconButton("close", ConsoleIcon::Close, ICON, "", false)) SetVisibility(false);
    ImGui::SameLine();
    if (IconButton("maximize", maximized ? ConsoleIcon::Minimize : ConsoleIcon::Maximize, ICON, "", false)) {
        SetMaximized(!maximized);
    }
    // The level buttons in the middle of the bar, the settings at its end.
    const float settingsWidth = IconButtonWidth("");
    const float barEnd = ImGui::GetWindowContentRegionMax().x;
    // Centres the level buttons but never moves left of the cursor: with a bar of 600 and buttons
    // of 200 they start at 200, while on a narrow bar they follow the maximize button.
    ImGui::SameLine(std::fmax(ImGui::GetCursorPosX(), (barEnd - logHistoryView.LevelButtonsWidth()) / 2));
    logHistoryView.DrawLevelButtons();
    ImGui::SameLine(barEnd - settingsWidth);
    // Asked before the button is drawn, so that it stays highlighted while its popup is open.
    const bool isOpen = ImGui::IsPopupOpen("Settings");
    if (IconButton("settings", ConsoleIcon::Settings, ICON, "", isOpen)) ImGui::OpenPopup("Settings");
    if (ImGui::BeginPopup("Settings")) {
        if (ImGui::MenuItem("Export log...")) Guarded([this] { EmailLog(); });
        // Greyed out while there is nothing to clear.
        if (ImGui::MenuItem("Clear history", nullptr, false, !logHistory.logItems.empty())) logHistory.Clear();
        ImGui::EndPopup();
    }
    logHistoryView.DrawFilterBar();
    logHistoryView.DrawList();
}

}  // namespace gb
