#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <mutex>
#include <optional>

#include "debug/console/LogHistoryItem.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"

namespace gb {

/// The newest lines of a log. Lines may come from any thread; the rest belongs to the main one.
class LogHistory {
public:
    static constexpr size_t ITEM_LIMIT = 3000;

    /// In server mode it captures this process's log.
    explicit LogHistory(bool serverMode);

    /// Moves what has arrived into `logItems`.
    void DoUpdate();
    void Clear();
    /// An item of an unknown level is dropped.
    void AddItemFromServer(LogHistoryItem item);
    int Count(LogType type) const { return counts[static_cast<size_t>(type)]; }

    /// Oldest first. An item keeps its address until it is removed.
    std::deque<LogHistoryItem> logItems;
    const std::chrono::system_clock::time_point gameStartTime = std::chrono::system_clock::now();
    Signal<const LogHistoryItem&> logHistoryItemAdded;
    Signal<const LogHistoryItem&> logHistoryItemRemoved;
    Signal<> logHistoryCleared;

private:
    std::array<int, LOG_TYPE_COUNT> counts{};
    std::mutex deferredLogItemListMutex;
    std::vector<LogHistoryItem> deferredLogItems;
    std::optional<Log::Subscription> capture;
};

}  // namespace gb
