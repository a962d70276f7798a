#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace gb {

/// A file that is only added to, and that only its owner can read. When it is full it becomes `FILE.old`, in place of
/// the last one. Nothing is forced to the disk, so that adding costs no frame.
class BoundedFile {
public:
    BoundedFile(std::filesystem::path path, size_t maxBytes) : path(std::move(path)), maxBytes(maxBytes) {}
    BoundedFile(const BoundedFile&) = delete;
    ~BoundedFile() { Close(); }

    /// What cannot be written is dropped, with one warning for a run of failures. The warning is logged, so append
    /// outside any lock that a log listener may take.
    void Append(std::string_view text);
    /// The same, but the warning is left to the caller: true when this text begins a run of failures.
    [[nodiscard]] bool AppendQuietly(std::string_view text);

    const std::filesystem::path& Path() const { return path; }
    void Warn() const;

private:
    void Open();
    void Close();

    std::filesystem::path path;
    size_t maxBytes;
    size_t size = 0;
    int descriptor = -1;
    bool isFailing = false;
};

}  // namespace gb
