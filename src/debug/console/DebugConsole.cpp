#include "debug/console/DebugConsole.h"

#include <imgui.h>

#include "debug/console/ImGuiSurface.h"
#include "debug/console/LogExport.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "platform/Activity.h"

namespace gb {

/// Over the panel.
constexpr int SORT_ORDER = 101;
constexpr float SHARE_OF_SCREEN = 0.4f;

void DebugConsole::OnCreate() {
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
    Activity::Instance().OpenUrl("file://" + ReplaceAll(path.string(), " ", "%20"));
}

void DebugConsole::OnGUI() {
    if (ImGui::Button("X")) SetVisibility(false);
    ImGui::SameLine();
    if (ImGui::ArrowButton("maximize", maximized ? ImGuiDir_Up : ImGuiDir_Down)) SetMaximized(!maximized);
    ImGui::SameLine();
    logHistoryView.DrawLevelButtons();
    ImGui::SameLine();
    if (ImGui::Button("...")) ImGui::OpenPopup("Settings");
    if (ImGui::BeginPopup("Settings")) {
        if (ImGui::MenuItem("Export log...")) Guarded([this] { EmailLog(); });
        if (ImGui::MenuItem("Clear history", nullptr, false, !logHistory.logItems.empty())) logHistory.Clear();
        ImGui::EndPopup();
    }
    logHistoryView.DrawFilterBar();
    logHistoryView.DrawList();
}

}  // namespace gb
