/*
 * Claims a data folder for one process by holding a lock on a file inside it from construction to
 * destruction.
 */
#include "platform/desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace gb {
namespace fs = std::filesystem;

DataFolder::DataFolder(const fs::path& folder) : path(fs::absolute(folder)) {
    const std::string unwritable = "cannot write to the data folder " + path.string();
    std::error_code error;
    // Only a folder made here has its permissions narrowed; one that exists keeps its own.
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    if (error) throw std::system_error(error, unwritable);

    // The kernel lets go of the lock however the process ends.
    lock = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) throw std::system_error(errno, std::generic_category(), unwritable);
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws, so the file is closed here.
        close(lock);
        throw std::runtime_error("another Gearbout is already running on the data folder " + path.string());
    }
}

DataFolder::~DataFolder() {
    close(lock);
}

}  // namespace gb
