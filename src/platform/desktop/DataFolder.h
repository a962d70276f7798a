#pragma once

#include <filesystem>

namespace gb {

/// The folder with a player's files, held by one game at a time.
class DataFolder {
public:
    /// Makes it, for its owner alone. Throws std::runtime_error when it cannot be written or another game holds it.
    explicit DataFolder(const std::filesystem::path& folder);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    int lock;
};

}  // namespace gb
