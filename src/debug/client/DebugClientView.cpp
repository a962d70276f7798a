/*
 * Draws the remote debug tool with Dear ImGui: a toolbar, then one of three pages. A downloaded
 * log that waits to be saved comes before an open text viewer, and that before the panel with its
 * tabs, entries and log. `downloadedLog` and `viewerText` choose the page, and clearing them leads
 * back to the panel. Edits to an entry go through the DebugClient, which sends them on. `notice`
 * carries the last error or save result to the toolbar.
 */
#include "debug/client/DebugClientView.h"

#include "debug/console/ImGuiText.h"
#include "debug/console/LogExport.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace gb {

constexpr float TAB_COLUMN_WIDTH = 300;
constexpr float PANEL_SHARE_OF_HEIGHT = 0.56f;
constexpr size_t LONGEST_SHOWN_MESSAGE = 160;
constexpr size_t LONGEST_SHOWN_VALUE = 200;

/// Digits and a leading sign, for the fields of whole numbers.
int KeepWholeNumber(ImGuiInputTextCallbackData* data) {
    // Dear ImGui drops a character when the filter returns 1. The check against 128 comes first
    // because isdigit is undefined for values beyond an unsigned char.
    return data->EventChar < 128 && (std::isdigit(data->EventChar) || data->EventChar == '-') ? 0 : 1;
}

// The client is held by reference and must outlive the view.
DebugClientView::DebugClientView(DebugClient& inClient, std::string inAddress, int inPort)
    : client(inClient), logView(inClient.logHistory), address(std::move(inAddress)), port(inPort) {
    // A page that arrives while another waits replaces it and sets a new file name.
    client.onFullLog.Listen(this, [this](const std::string& page) {
        downloadedLog = page;
        savePath = LogFileName();
    });
}

void DebugClientView::Connect() {
    notice.clear();
    try {
        client.Connect(address, port);
    } catch (const std::runtime_error& error) {
        notice = error.what();
    }
}

void DebugClientView::OnGUI() {
    DrawToolbar();
    if (downloadedLog) return DrawSavePrompt();
    // A viewer hidden by the save prompt is still open and comes back once the log is saved or
    // cancelled.
    if (viewerText) return DrawTextViewer();
    if (!client.uiReady) return;
    ImGui::SetNextItemWidth(-1);
    EditText("##search", "Search", search);
    DrawTabs();
    // The console's levels and filter share one row here.
    logView.DrawLevelButtons();
    ImGui::SameLine();
    logView.DrawFilterBar();
    logView.DrawList();
}

void DebugClientView::DrawToolbar() {
    ImGui::SetNextItemWidth(TAB_COLUMN_WIDTH);
    EditText("##address", "Address", address);
    ImGui::SameLine();
    if (ImGui::Button("Connect")) Connect();
    ImGui::SameLine();
    if (ImGui::Button("Download log")) client.DownloadLog();
    if (client.uiReady) {
        ImGui::SameLine();
        if (ImGui::Button("Send test")) {
            client.SendMessage({DebugCommandType::Input, DebugUIDataParseType::Integer, "testFieldInfo", "100"});
        }
    }
    ImGui::TextWrapped("%s %s", client.IsConnected() ? "Connected." : "Not connected.", notice.c_str());
    // The last message as it came, on one line: a whole panel runs to many kilobytes.
    std::string last =
        client.lastMessage.empty() ? "No message yet." : client.lastMessage.substr(0, LONGEST_SHOWN_MESSAGE);
    while (!last.empty() && ImGui::CalcTextSize(last.c_str()).x > ImGui::GetContentRegionAvail().x) last.pop_back();
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetColorU32(ImGuiCol_TextDisabled));
    ImGui::TextUnformatted(last.c_str());
    ImGui::PopStyleColor();
}

bool DebugClientView::MatchesSearch(const DebugClient::Entry& entry) const {
    // Both sides are put in lower case, so case does not count. An empty search matches every
    // entry.
    return ToLower(entry.displayName).find(ToLower(search)) != std::string::npos;
}

void DebugClientView::DrawTabs() {
    const float height = ImGui::GetWindowHeight() * PANEL_SHARE_OF_HEIGHT;
    ImGui::BeginChild("Tabs", {TAB_COLUMN_WIDTH, height}, true);
    for (const DebugClient::Tab& tab : client.tabs) {
        // A tab without a match is greyed out but can still be opened.
        const bool hasMatch = std::ranges::any_of(tab.entries, [&](const auto& entry) { return MatchesSearch(entry); });
        ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetColorU32(hasMatch ? ImGuiCol_Text : ImGuiCol_TextDisabled));
        if (ImGui::Selectable(tab.name.c_str(), tab.name == currentTab)) currentTab = tab.name;
        ImGui::PopStyleColor();
    }
    ImGui::EndChild();

    ImGui::SameLine();
    ImGui::BeginChild("Entries", {0, height}, true);
    for (DebugClient::Tab& tab : client.tabs) {
        for (DebugClient::Entry& entry : tab.entries) {
            if (tab.name != currentTab || !MatchesSearch(entry)) continue;
            // The widgets in DrawEntry have fixed labels such as "##slider", so the entry's
            // address tells them apart. It stays the same from frame to frame because entries are
            // added only while the panel is built.
            ImGui::PushID(&entry);
            DrawEntry(entry);
            ImGui::PopID();
        }
    }
    ImGui::EndChild();
}

void DebugClientView::DrawEntry(DebugClient::Entry& entry) {
    if (entry.type == DebugCommandType::Button) {
        // Dear ImGui takes the ID from "###" on, so a changed display name does not make it
        // another button.
        if (ImGui::Button((entry.displayName + "###button").c_str(), {-1, 0})) client.Press(entry);
        return;
    }
    ImGui::TextDisabled("%s", entry.displayName.c_str());
    ImGui::SetNextItemWidth(-1);
    if (entry.type == DebugCommandType::Slider) {
        const std::string label = fmt::format("{:.2f}", entry.slider.ValueAt(entry.position));
        // The position runs from 0 to 1, while the label shows the value found there, already
        // formatted. The flag keeps the position itself from being rounded to a display format.
        if (ImGui::SliderFloat("##slider", &entry.position, 0, 1, label.c_str(), ImGuiSliderFlags_NoRoundToFormat)) {
            client.Move(entry, entry.position);
        }
    } else if (entry.type == DebugCommandType::Dropdown) {
        std::vector<const char*> options;
        options.reserve(entry.dropdown.options.size());
        for (const std::string& option : entry.dropdown.options) options.push_back(option.c_str());
        if (ImGui::Combo("##dropdown", &entry.selected, options.data(), static_cast<int>(options.size()))) {
            client.Select(entry, entry.selected);
        }
    } else if (entry.type == DebugCommandType::Input) {
        if (entry.inputType == DebugUIDataParseType::Integer) {
            EditText("##input", "Enter text...", entry.typedText, 0, KeepWholeNumber);
        } else {
            const bool isDecimal = entry.inputType == DebugUIDataParseType::Float;
            EditText("##input", "Enter text...", entry.typedText, isDecimal ? ImGuiInputTextFlags_CharsDecimal : 0);
        }
        // Asks about the last widget drawn, so it must follow the field directly. The text is sent
        // once, when editing ends, and not at each key.
        if (ImGui::IsItemDeactivatedAfterEdit()) client.Submit(entry, entry.typedText);
    } else {
        // The value is drawn apart from the label, where a "##" of its own would hide what follows.
        const ImVec2 corner = ImGui::GetCursorScreenPos();
        const std::string shown = entry.shownValue.substr(0, LONGEST_SHOWN_VALUE);
        const ImVec2 size = ImGui::CalcTextSize(shown.c_str(), nullptr, false, ImGui::GetContentRegionAvail().x);
        if (ImGui::Selectable("##value", false, 0, {0, size.y})) {
            viewerTitle = entry.displayName;
            // Takes the full value, not the shortened one shown here. It is a snapshot and does
            // not follow later inspector updates.
            viewerText = FormatJson(entry.shownValue);
        }
        // Drawn over the Selectable, from the corner read before that moved the cursor, and
        // wrapped at the width that gave it its height.
        ImGui::GetWindowDrawList()->AddText(nullptr, 0, corner, ImGui::GetColorU32(ImGuiCol_Text), shown.c_str(),
                                            nullptr, ImGui::GetContentRegionAvail().x);
    }
}

void DebugClientView::DrawTextViewer() {
    if (ImGui::Button("Copy")) onCopy.Emit(*viewerText);
    ImGui::SameLine();
    // Leaves at once, since the lines below read the text that was just cleared.
    if (ImGui::Button("Close")) return viewerText.reset();
    ImGui::SameLine();
    ImGui::TextUnformatted(viewerTitle.c_str());
    ImGui::BeginChild("Viewer", {0, 0}, true, ImGuiWindowFlags_HorizontalScrollbar);
    ImGui::TextUnformatted(viewerText->c_str());
    ImGui::EndChild();
}

void DebugClientView::DrawSavePrompt() {
    ImGui::TextUnformatted("Save File");
    ImGui::SetNextItemWidth(-1);
    EditText("##path", "Path", savePath);
    if (ImGui::Button("Save")) {
        try {
            // A relative path is taken from the working directory. The filesystem library's own
            // errors are runtime_errors too, so the catch below also covers an unusable path.
            WriteFile(std::filesystem::absolute(savePath), *downloadedLog);
            notice = "Saved " + savePath;
            // Reached only after a successful write. After a failure the page and the prompt stay,
            // so another path can be tried.
            downloadedLog.reset();
        } catch (const std::runtime_error& error) {
            notice = error.what();
        }
    }
    ImGui::SameLine();
    if (ImGui::Button("Cancel")) downloadedLog.reset();
}

}  // namespace gb
