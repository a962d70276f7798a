#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "platform/Activity.h"

namespace gb {

/// The scheduled reminders, kept in a file. Nothing shows them while the game is closed.
class ReminderBook {
public:
    struct Reminder {
        GB_FIELDS(id, type, title, message, dueAt, channel, color);

        int id = 0;
        int type = 0;
        std::string title;
        std::string message;
        /// Milliseconds since 1970.
        int64_t dueAt = 0;
        std::string channel;
        int color = 0;
    };

    explicit ReminderBook(const std::filesystem::path& file);

    void Schedule(const ReminderBatch& batch, int color);
    void Cancel(int id);
    void CancelAll();
    /// Forgets those that have come due, and gives the type of the latest; 0 when there was none.
    int TakeDue();

    const std::vector<Reminder>& Scheduled() const { return stored.reminders; }

private:
    struct Stored {
        GB_FIELDS(reminders);

        std::vector<Reminder> reminders;
    };

    void RemoveIf(const std::function<bool(const Reminder&)>& matches);

    std::filesystem::path file;
    Stored stored;
};

}  // namespace gb
