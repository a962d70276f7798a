#include "debug/console/LogHistoryView.h"

#include "debug/console/ImGuiText.h"
#include "engine/core/Strings.h"

namespace gb {
namespace {

constexpr float HOLD_SECONDS = 0.3f;
constexpr size_t LONGEST_DRAWN_MESSAGE = 10'000;

struct LevelLook {
    const char* name;
    ImU32 color;
};

/// By LogType.
constexpr LevelLook LOOKS[] = {{"Err", IM_COL32(255, 143, 31, 255)},
                               {"Assert", IM_COL32(48, 163, 255, 255)},
                               {"Warn", IM_COL32(255, 235, 4, 255)},
                               {"Log", IM_COL32_WHITE},
                               {"Exc", IM_COL32(255, 143, 31, 255)}};

ImU32 ColorOf(const LogHistoryItem& item) {
    return LOOKS[static_cast<size_t>(item.type)].color;
}

}  // namespace

LogHistoryView::LogHistoryView(LogHistory& inHistory) : history(inHistory) {
    history.logHistoryItemRemoved.Listen(this, [this](const LogHistoryItem& item) {
        if (&item == expanded) expanded = nullptr;
    });
    history.logHistoryCleared.Listen(this, [this] { expanded = nullptr; });
}

void LogHistoryView::DrawLevelButtons() {
    for (const LogType type : {LogType::Log, LogType::Warning, LogType::Error, LogType::Exception, LogType::Assert}) {
        const auto level = static_cast<size_t>(type);
        if (type != LogType::Log) ImGui::SameLine();
        ImGui::PushStyleColor(ImGuiCol_Text, isLevelVisible[level] ? LOOKS[level].color : IM_COL32(30, 30, 36, 255));
        if (ImGui::Button(fmt::format("{0} {1}###{0}", LOOKS[level].name, history.Count(type)).c_str())) {
            if (ImGui::GetIO().MouseDownDurationPrev[0] >= HOLD_SECONDS) {
                OnLevelHeld(level);
            } else {
                isLevelVisible[level] = !isLevelVisible[level];
            }
        }
        ImGui::PopStyleColor();
    }
}

void LogHistoryView::OnLevelHeld(size_t level) {
    const bool isAlone = isLevelVisible[level] && std::ranges::count(isLevelVisible, true) == 1;
    isLevelVisible.fill(isAlone);
    isLevelVisible[level] = true;
}

void LogHistoryView::DrawFilterBar() {
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted("Filter:");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(-1);
    if (EditText("##FilterTextField", "", filterString)) expanded = nullptr;
}

std::vector<const LogHistoryItem*> LogHistoryView::FilteredItems() const {
    const std::string key = ToLower(filterString);
    std::vector<const LogHistoryItem*> items;
    for (const LogHistoryItem& item : history.logItems) {
        if (!isLevelVisible[static_cast<size_t>(item.type)]) continue;
        if (key.empty() || ToLower(item.logMessage).find(key) != std::string::npos) items.push_back(&item);
    }
    return items;
}

void LogHistoryView::DrawList() {
    ImGui::BeginChild("Log");
    const auto items = FilteredItems();
    const auto open = std::ranges::find(items, expanded);
    DrawRows({items.begin(), open});
    if (open != items.end()) {
        DrawExpanded(**open);
        DrawRows({open + 1, items.end()});
    }
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}

void LogHistoryView::DrawRows(std::span<const LogHistoryItem* const> rows) {
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(rows.size()), ImGui::GetTextLineHeightWithSpacing());
    while (clipper.Step()) {
        for (int row = clipper.DisplayStart; row < clipper.DisplayEnd; ++row) {
            const LogHistoryItem& item = *rows[row];
            const ImVec2 corner = ImGui::GetCursorScreenPos();
            ImGui::PushID(&item);
            ImGui::PushStyleColor(ImGuiCol_Header, IM_COL32(50, 50, 61, 255));
            if (ImGui::Selectable("##row", row % 2 == 0)) expanded = &item;
            ImGui::PopStyleColor();
            ImGui::PopID();
            ImGui::GetWindowDrawList()->AddText(corner, ColorOf(item), item.firstLineOfLogMessage.c_str());
        }
    }
}

void LogHistoryView::DrawExpanded(const LogHistoryItem& item) {
    const bool isTrimmed = item.logMessage.size() >= LONGEST_DRAWN_MESSAGE;
    ImGui::BeginGroup();
    ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(item));
    const std::string message = item.logMessage.substr(0, LONGEST_DRAWN_MESSAGE) + (isTrimmed ? "\n<trimmed>" : "");
    ImGui::TextWrapped("%s", message.c_str());
    ImGui::PopStyleColor();
    if (!item.stackTrace.empty()) ImGui::TextWrapped("%s", item.stackTrace.c_str());
    ImGui::EndGroup();
    if (ImGui::IsItemClicked()) expanded = nullptr;
}

}  // namespace gb
