/*
 * Ties a uniquely named folder under the system's temporary directory to the lifetime of one
 * object, which deletes it with all its contents at the end.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace gb {

/// A new, empty folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "gearbout-XXXXXX";
        // mkdtemp writes the unique name over the X's in this buffer, so path can be taken from it
        // only afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code remove_all reports a failure instead of throwing it out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace gb
