/*
 * Collects log lines from any thread and hands them to the main one. The capture and
 * AddItemFromServer only append to a waiting list under the mutex; DoUpdate moves that list into
 * logItems, keeps the counts in step and tells the listeners.
 */
#include "debug/console/LogHistory.h"

#include "debug/console/StackTrace.h"

namespace gb {

LogHistory::LogHistory(bool serverMode) {
    if (!serverMode) return;
    capture.emplace([this](LogLevel level, const std::string& message) {
        constexpr LogType TYPE_OF_LEVEL[] = {LogType::Log, LogType::Warning, LogType::Error, LogType::Exception};
        const std::chrono::duration<float> age = std::chrono::system_clock::now() - gameStartTime;
        // Info lines are the many, and where they came from is seldom the question.
        const std::string trace = level == LogLevel::Info ? "" : CaptureStackTrace();
        AddItemFromServer(LogHistoryItem::Of(TYPE_OF_LEVEL[static_cast<int>(level)], age.count(), message, trace));
    });
}

void LogHistory::AddItemFromServer(LogHistoryItem item) {
    if (static_cast<size_t>(item.type) >= LOG_TYPE_COUNT) return;
    const std::scoped_lock lock(deferredLogItemListMutex);
    deferredLogItems.push_back(std::move(item));
}

void LogHistory::DoUpdate() {
    std::vector<LogHistoryItem> arrived;
    {
        // The lock covers only the swap, so a listener that logs does not meet a mutex held by
        // this call.
        const std::scoped_lock lock(deferredLogItemListMutex);
        arrived.swap(deferredLogItems);
    }
    for (const LogHistoryItem& item : arrived) {
        logItems.push_back(item);
        ++counts[static_cast<size_t>(item.type)];
    }
    // The oldest go first: 3002 items lose two. The signal precedes the pop, while the reference
    // still names the stored item.
    while (logItems.size() > ITEM_LIMIT) {
        logHistoryItemRemoved.Emit(logItems.front());
        --counts[static_cast<size_t>(logItems.front().type)];
        logItems.pop_front();
    }
    // Listeners get the local copy, whose address is not that of the item in logItems and which
    // ends with this call.
    for (const LogHistoryItem& item : arrived) logHistoryItemAdded.Emit(item);
}

void LogHistory::Clear() {
    {
        const std::scoped_lock lock(deferredLogItemListMutex);
        // Lines still waiting go too, or they would turn up after the clear.
        deferredLogItems.clear();
    }
    counts = {};
    logItems.clear();
    logHistoryCleared.Emit();
}

}  // namespace gb
