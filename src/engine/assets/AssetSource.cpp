/*
 * Serves files from below one folder, and reads only what Contains accepts.
 */
#include "engine/assets/AssetSource.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Files.h"

namespace gb {

bool FolderSource::Contains(std::string_view file) const {
    const std::filesystem::path name(file);
    // Compares whole path components, so "a/../b" is refused but "a..b" is not.
    if (name.is_absolute() || std::ranges::count(name, "..") > 0) return false;
    // With an error code a failed check reads as absent instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(folder / name, ignored);
}

std::string FolderSource::Read(std::string_view file) const {
    if (!Contains(file)) throw std::runtime_error(fmt::format("{} is missing from {}", file, folder.string()));
    return ReadFile(folder / file);
}

}  // namespace gb
