#pragma once

#include <array>
#include <string>
#include <vector>

#include "debug/console/LogHistory.h"

namespace gb {

/// A history as a filtered list whose rows expand, drawn with Dear ImGui.
class LogHistoryView : public Tracked {
public:
    explicit LogHistoryView(LogHistory& history);

    /// A tap toggles a level; a hold shows it alone, or all levels when it is alone already.
    void DrawLevelButtons();
    /// Their width, for centring them.
    float LevelButtonsWidth() const;
    void DrawFilterBar();
    void DrawList();

private:
    std::vector<const LogHistoryItem*> FilteredItems() const;
    void OnLevelHeld(size_t level);
    void DrawRows(std::span<const LogHistoryItem* const> rows);
    void DrawExpanded(const LogHistoryItem& item);
    void FollowDrag();

    LogHistory& history;
    std::array<bool, LOG_TYPE_COUNT> isLevelVisible{true, true, true, true, true};
    std::string filterString;
    /// The item and not its row, so that it stays expanded while others come and go.
    const LogHistoryItem* expanded = nullptr;
    /// Set by a tap, so that the next pass brings the whole expanded row into view.
    bool isRevealing = false;
    bool autoScrolling = true;
    bool isDragging = false;
    float totalDragDelta = 0;
};

}  // namespace gb
