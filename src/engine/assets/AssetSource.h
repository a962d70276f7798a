#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gb {

/// Named files to load assets from: a folder, or a bundle. Names use "/" and include the extension.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual bool Contains(std::string_view file) const = 0;
    /// Throws std::runtime_error, naming the file, when it is missing or unreadable.
    virtual std::string Read(std::string_view file) const = 0;
};

class FolderSource final : public AssetSource {
public:
    explicit FolderSource(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// A name that leads out of the folder is not in it.
    bool Contains(std::string_view file) const override;
    std::string Read(std::string_view file) const override;

private:
    std::filesystem::path folder;
};

}  // namespace gb
