#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetSource.h"

namespace gb {

/// A bundle: a zip file of assets. Put it in an AssetLibrary to load them.
class ZipSource final : public AssetSource {
public:
    /// Reads and checks the whole file, on any thread. Throws std::runtime_error, naming it, when it is not sound.
    explicit ZipSource(const std::filesystem::path& path);

    bool Contains(std::string_view file) const override { return files.contains(file); }
    std::string Read(std::string_view file) const override;

    /// Sorted.
    std::vector<std::string> Names() const;

private:
    std::string name;
    std::map<std::string, std::string, std::less<>> files;
};

}  // namespace gb
