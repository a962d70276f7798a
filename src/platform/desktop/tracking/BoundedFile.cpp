/*
 * Adds text to a file until the next piece would pass the limit, then renames the file and begins
 * a new one.
 */
#include "platform/desktop/tracking/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace gb {

void BoundedFile::Append(std::string_view text) {
    if (AppendQuietly(text)) Warn();
}

void BoundedFile::Warn() const {
    Log::Warning("Cannot add to {}", path.string());
}

bool BoundedFile::AppendQuietly(std::string_view text) {
    if (descriptor < 0) Open();
    // With a limit of 100, 90 bytes in the file and 20 to add, the file is renamed first. A text
    // of 150 still goes whole into an empty file.
    if (size > 0 && size + text.size() > maxBytes) {
        Close();
        std::error_code ignored;
        std::filesystem::rename(path, path.string() + ".old", ignored);
        Open();
    }
    const bool written = write(descriptor, text.data(), text.size()) == std::ssize(text);
    if (written) size += text.size();
    const bool beginsFailing = !written && !isFailing;
    isFailing = !written;
    return beginsFailing;
}

void BoundedFile::Open() {
    descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // After a failed open lseek returns -1, which counts as size 0. The descriptor stays negative,
    // so the next append tries to open again.
    size = std::max<off_t>(lseek(descriptor, 0, SEEK_END), 0);
}

void BoundedFile::Close() {
    if (descriptor >= 0) close(descriptor);
    descriptor = -1;
}

}  // namespace gb
