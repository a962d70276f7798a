/*
 * Reads and replaces whole files through POSIX calls, and finds folders from the running program's
 * own place. A write goes to a draft beside the target, is synced, and only then takes the
 * target's name. A failed system call surfaces as an exception that carries its errno.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace gb {
namespace fs = std::filesystem;
namespace {

struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    int number;
};

[[noreturn]] void Fail(const char* verb, const fs::path& path, int error) {
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", verb, path.string()));
}

bool WriteAndSync(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        // An interrupted call gives -1 with EINTR and matches neither test, so the loop tries
        // again with the same bytes.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(file) == 0;
}

}  // namespace

std::string ReadFile(const fs::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.number < 0) Fail("read", path, errno);
    std::string bytes;
    char block[1 << 16];
    while (const ssize_t count = read(file.number, block, sizeof block)) {
        if (count < 0 && errno != EINTR) Fail("read", path, errno);
        if (count > 0) bytes.append(block, count);
    }
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes, FileAccess access) {
    const fs::path folder = fs::absolute(path).parent_path();
    std::error_code folderError;
    fs::create_directories(folder, folderError);
    if (folderError) Fail("make", folder, folderError.value());

    const fs::path draft = path.string() + ".part";
    // A draft left by an interrupted run would make O_EXCL fail. A new file is also needed for the
    // mode to apply.
    unlink(draft.c_str());
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    // The sync must come before the rename, or a power cut could leave the name on incomplete
    // contents.
    if (file.number < 0 || !WriteAndSync(file.number, bytes) || rename(draft.c_str(), path.c_str()) != 0) {
        // Saved first because unlink may overwrite errno.
        const int error = errno;
        unlink(draft.c_str());
        Fail("write", path, error);
    }
    // The rename is an entry in the folder, so the folder is synced too.
    const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.number >= 0) fsync(directory.number);
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// A program at /opt/game/bin/game has its content in /opt/game/share/gearbout.
fs::path ContentFolder() {
    return ProgramFolder().parent_path() / "share" / "gearbout";
}

}  // namespace gb
