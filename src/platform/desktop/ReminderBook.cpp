/*
 * Holds the reminders in memory sorted by due time and rewrites their file when the list changes.
 * Both kinds of cancelling and the collecting of due reminders go through RemoveIf, which skips
 * the write when nothing matched.
 */
#include "platform/desktop/ReminderBook.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "platform/desktop/JsonFile.h"

namespace gb {

ReminderBook::ReminderBook(const std::filesystem::path& file) : file(file), stored(LoadJsonFile<Stored>(file)) {}

void ReminderBook::Schedule(const ReminderBatch& batch, int color) {
    // The batch is a set of parallel lists led by the titles; at() throws if another list is
    // shorter.
    for (size_t i = 0; i < batch.titles.size(); ++i) {
        const int id = batch.ids.at(i);
        // Delays are in seconds: 1.5 becomes 1500 milliseconds from now.
        const auto dueAt = Time::UtcMilliseconds() + static_cast<int64_t>(batch.delays.at(i) * 1000);
        // An id is held once, so scheduling it again replaces the earlier reminder.
        std::erase_if(stored.reminders, [id](const Reminder& reminder) { return reminder.id == id; });
        stored.reminders.push_back(
            {id, batch.types.at(i), batch.titles[i], batch.messages.at(i), dueAt, batch.androidChannelId, color});
    }
    std::ranges::stable_sort(stored.reminders, {}, &Reminder::dueAt);
    SaveJsonFile(file, stored);
}

void ReminderBook::Cancel(int id) {
    RemoveIf([id](const Reminder& reminder) { return reminder.id == id; });
}

void ReminderBook::CancelAll() {
    RemoveIf([](const Reminder&) { return true; });
}

// Relies on the sorting in Schedule: the last due reminder seen is the latest, and its type
// overwrites the others.
int ReminderBook::TakeDue() {
    int type = 0;
    RemoveIf([&](const Reminder& reminder) {
        const bool isDue = reminder.dueAt <= Time::UtcMilliseconds();
        if (isDue) type = reminder.type;
        return isDue;
    });
    return type;
}

void ReminderBook::RemoveIf(const std::function<bool(const Reminder&)>& matches) {
    if (std::erase_if(stored.reminders, matches) > 0) SaveJsonFile(file, stored);
}

}  // namespace gb
