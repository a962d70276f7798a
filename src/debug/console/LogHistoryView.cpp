/*
 * Draws a log history as level buttons, a filter field and a scrolling list in which one item at a
 * time can be open. The filtered list is not kept: DrawList builds it anew on each pass from the
 * level flags and the filter text, then draws the rows before the open item, the item in full and
 * the rows after it. The open item is held by address, so the constructor listens for its removal.
 * The drawing methods need a current ImGui window, and the drag state carries over from one pass
 * to the next.
 */
#include "debug/console/LogHistoryView.h"

#include <regex>

#include "debug/console/ConsoleIcons.h"
#include "debug/console/ImGuiText.h"
#include "engine/core/Strings.h"

namespace gb {
namespace {

constexpr float HOLD_SECONDS = 0.3f;
constexpr size_t LONGEST_DRAWN_MESSAGE = 10'000;
/// Pixels of the surface that a press moves before it scrolls instead of tapping.
constexpr float DRAG_START = 12;
constexpr float MESSAGE_TO_TRACE = 12;
constexpr ImU32 HIDDEN_LEVEL = IM_COL32(90, 90, 104, 255);
constexpr ImU32 TRACE = IM_COL32(170, 172, 190, 255);

struct LevelLook {
    ConsoleIcon icon;
    ImU32 color;
};

/// By LogType.
constexpr LevelLook LOOKS[] = {{ConsoleIcon::Error, IM_COL32(255, 143, 31, 255)},
                               {ConsoleIcon::Assert, IM_COL32(48, 163, 255, 255)},
                               {ConsoleIcon::Warning, IM_COL32(255, 235, 4, 255)},
                               {ConsoleIcon::Info, IM_COL32_WHITE},
                               {ConsoleIcon::Exception, IM_COL32(255, 143, 31, 255)}};
// Left to right on the screen, which differs from the enum's order, so looks, counts and flags are
// looked up by type and not by position.
constexpr LogType BUTTON_ORDER[] = {LogType::Log, LogType::Warning, LogType::Error, LogType::Exception,
                                    LogType::Assert};

const LevelLook& LookOf(const LogHistoryItem& item) {
    return LOOKS[static_cast<size_t>(item.type)];
}

/// A text drawn twice, a pixel apart, since the console's one font has no bold face.
void BoldText(std::string_view text, ImU32 color) {
    // Taken before TextUnformatted moves the cursor on. The second copy goes straight to the draw
    // list and takes no room in the layout.
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    ImGui::PushStyleColor(ImGuiCol_Text, color);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
    ImGui::GetWindowDrawList()->AddText({corner.x + 1, corner.y}, color, text.data(), text.data() + text.size());
}

/// One line of a stack trace, its "file.cpp:12" places in bold.
void DrawTraceLine(const std::string& line) {
    // Static, since building a regex for each line on every pass would be costly.
    static const std::regex PLACE(R"(((?:[a-z][a-z\.\d\-]+):\d+))", std::regex::icase);
    size_t done = 0;
    const auto rest = [&](size_t end) {
        if (end <= done) return;
        // The first piece starts a new line; a SameLine before it would join it to the trace line
        // above.
        if (done > 0) ImGui::SameLine(0, 0);
        ImGui::PushStyleColor(ImGuiCol_Text, TRACE);
        ImGui::TextUnformatted(line.data() + done, line.data() + end);
        ImGui::PopStyleColor();
        done = end;
    };
    // In "at main.cpp:12 in" the match starts at 3 and is 11 long, so "at " is drawn dim, the
    // place in bold, and the last call of rest draws what follows from 14 on.
    for (auto match = std::sregex_iterator(line.begin(), line.end(), PLACE); match != std::sregex_iterator(); ++match) {
        rest(match->position());
        if (done > 0) ImGui::SameLine(0, 0);
        BoldText(std::string_view(line).substr(match->position(), match->length()), IM_COL32_WHITE);
        done = match->position() + match->length();
    }
    rest(line.size());
    // Nothing has been drawn for an empty line, which would otherwise vanish.
    if (line.empty()) ImGui::NewLine();
}

}  // namespace

LogHistoryView::LogHistoryView(LogHistory& inHistory) : history(inHistory) {
    // The signal passes the stored item before it is popped, so comparing addresses works. Without
    // this, expanded would dangle once its item had left the history.
    history.logHistoryItemRemoved.Listen(this, [this](const LogHistoryItem& item) {
        if (&item == expanded) expanded = nullptr;
    });
    history.logHistoryCleared.Listen(this, [this] { expanded = nullptr; });
}

float LogHistoryView::LevelButtonsWidth() const {
    float width = 0;
    // Has to measure the same labels and gaps that DrawLevelButtons draws; five buttons have four
    // gaps between them.
    for (const LogType type : BUTTON_ORDER) width += IconButtonWidth(std::to_string(history.Count(type)));
    return width + ImGui::GetStyle().ItemSpacing.x * (std::size(BUTTON_ORDER) - 1);
}

void LogHistoryView::DrawLevelButtons() {
    for (const LogType type : BUTTON_ORDER) {
        const auto level = static_cast<size_t>(type);
        if (type != BUTTON_ORDER[0]) ImGui::SameLine();
        // The buttons share the name "level", so the pushed number keeps their IDs apart.
        ImGui::PushID(static_cast<int>(level));
        const ImU32 color = isLevelVisible[level] ? LOOKS[level].color : HIDDEN_LEVEL;
        float held = 0;
        if (IconButton("level", LOOKS[level].icon, color, std::to_string(history.Count(type)), isLevelVisible[level],
                       &held)) {
            if (held >= HOLD_SECONDS) {
                OnLevelHeld(level);
            } else {
                isLevelVisible[level] = !isLevelVisible[level];
            }
            expanded = nullptr;
        }
        ImGui::PopID();
    }
}

void LogHistoryView::OnLevelHeld(size_t level) {
    // Holding Warning while all five are visible gives false here: all are hidden and Warning is
    // shown again. Holding it once more gives true, and all come back. A hidden level that is held
    // becomes the only one shown.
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
    // Both sides are lowered, so case does not matter. Only the message is searched, not the stack
    // trace, and an empty filter passes the items of the visible levels.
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
    // At the end of the last pass's rows means following the newest.
    if (!isDragging) autoScrolling = ImGui::GetScrollY() >= ImGui::GetScrollMaxY();
    const auto items = FilteredItems();
    // With nothing open, or with the open item filtered out, this is the end, and the first
    // DrawRows draws the whole list.
    const auto open = std::ranges::find(items, expanded);
    DrawRows({items.begin(), open});
    if (open != items.end()) {
        DrawExpanded(**open);
        DrawRows({open + 1, items.end()});
    }
    if (open == items.end()) isRevealing = false;
    // Placed after the last row, this brings the end of the list to the bottom of the view. It
    // pauses while the wheel turns, or it would undo an attempt to scroll away from the end.
    if (autoScrolling && !isDragging && !isRevealing && ImGui::GetIO().MouseWheel == 0) ImGui::SetScrollHereY(1);
    // Has to follow the rows: it clears isDragging on the release, and DrawRows must still see the
    // flag in that pass so as not to take the release for a tap.
    FollowDrag();
    ImGui::EndChild();
}

void LogHistoryView::FollowDrag() {
    const ImGuiIO& io = ImGui::GetIO();
    if (!ImGui::IsMouseDown(0)) {
        isDragging = false;
        totalDragDelta = 0;
        return;
    }
    // A press on a row makes that row active, which would otherwise hide the hover.
    if (!isDragging && !ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem)) return;
    // Moves of 5, 4 and 4 pixels add up to 13 and start the drag on the third, while 5 down and 5
    // up cancel out.
    totalDragDelta += io.MouseDelta.y;
    if (!isDragging && std::abs(totalDragDelta) > DRAG_START) isDragging = true;
    if (isDragging) {
        autoScrolling = false;
        // The content follows the pointer: moving it down by 20 takes the scroll from 100 to 80.
        ImGui::SetScrollY(std::fmax(0, ImGui::GetScrollY() - io.MouseDelta.y));
    }
}

void LogHistoryView::DrawRows(std::span<const LogHistoryItem* const> rows) {
    const float rowHeight = ImGui::GetFrameHeight();
    const float iconSize = ImGui::GetFontSize();
    const float margin = ImGui::GetStyle().FramePadding.x;
    ImGuiListClipper clipper;
    // The clipper skips rows outside the view by arithmetic, so each row must take up exactly this
    // height. A font size of 26 and a vertical padding of 10 make 46, plus the spacing.
    clipper.Begin(static_cast<int>(rows.size()), rowHeight + ImGui::GetStyle().ItemSpacing.y);
    while (clipper.Step()) {
        for (int row = clipper.DisplayStart; row < clipper.DisplayEnd; ++row) {
            const LogHistoryItem& item = *rows[row];
            const ImVec2 corner = ImGui::GetCursorScreenPos();
            // The address as ID keeps a press tied to its item while older ones are removed and
            // the indices shift.
            ImGui::PushID(&item);
            // The stripes borrow the selected state: even rows are drawn as selected, in this
            // colour.
            ImGui::PushStyleColor(ImGuiCol_Header, IM_COL32(50, 50, 61, 255));
            // A row is tapped by a release that ends no drag.
            if (ImGui::Selectable("##row", row % 2 == 0, 0, {0, rowHeight}) && !isDragging) {
                expanded = &item;
                isRevealing = true;
            }
            ImGui::PopStyleColor();
            ImGui::PopID();
            // Icon and text go straight to the draw list, so the selectable stays the row's one
            // item and alone sets its height.
            ImDrawList& list = *ImGui::GetWindowDrawList();
            const float top = corner.y + (rowHeight - iconSize) / 2;
            DrawIcon(list, LookOf(item).icon, {corner.x + margin, top}, iconSize, LookOf(item).color);
            list.AddText({corner.x + 2 * margin + iconSize, top}, LookOf(item).color,
                         item.firstLineOfLogMessage.c_str());
        }
    }
}

void LogHistoryView::DrawExpanded(const LogHistoryItem& item) {
    const bool isTrimmed = item.logMessage.size() >= LONGEST_DRAWN_MESSAGE;
    // The group turns message and trace into one item, so the click test and the rectangle below
    // cover both.
    ImGui::BeginGroup();
    ImGui::PushStyleColor(ImGuiCol_Text, LookOf(item).color);
    const std::string message = item.logMessage.substr(0, LONGEST_DRAWN_MESSAGE) + (isTrimmed ? "\n<trimmed>" : "");
    // Through "%s", since a percent sign in the message would otherwise be read as a format.
    ImGui::TextWrapped("%s", message.c_str());
    ImGui::PopStyleColor();
    if (!item.stackTrace.empty()) {
        ImGui::Dummy({0, MESSAGE_TO_TRACE});
        for (const std::string_view line : Split(item.stackTrace, '\n')) DrawTraceLine(std::string(line));
    }
    ImGui::EndGroup();
    if (ImGui::IsItemClicked() && !isDragging) expanded = nullptr;
    if (isRevealing) {
        // Just enough to show the whole row: its top when it starts above the view, else its bottom.
        const float top = ImGui::GetItemRectMin().y - ImGui::GetWindowPos().y + ImGui::GetScrollY();
        const float bottom = ImGui::GetItemRectMax().y - ImGui::GetWindowPos().y + ImGui::GetScrollY();
        // Both edges are now measured from the top of the content. With the window at 100 and the
        // scroll at 50, an item from 300 to 700 on the screen runs from 250 to 650; a view 500
        // high ends at 550, so the scroll becomes 150.
        const float height = ImGui::GetWindowHeight();
        if (top < ImGui::GetScrollY() || bottom - top > height) {
            ImGui::SetScrollY(top);
        } else if (bottom > ImGui::GetScrollY() + height) {
            ImGui::SetScrollY(bottom - height);
        }
        // With autoScrolling left on, DrawList would jump to the newest row later in this same
        // pass.
        isRevealing = false;
        autoScrolling = false;
    }
}

}  // namespace gb
