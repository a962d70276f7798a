/*
 * Lists the files under a path in sorted order, as directory iteration promises none and
 * RuleRunner's fingerprints depend on the order.
 */
#include "content/Rule.h"

#include <algorithm>

namespace gb {
namespace fs = std::filesystem;

std::vector<fs::path> FilesIn(const fs::path& path) {
    if (fs::is_regular_file(path)) return {path};
    std::vector<fs::path> files;
    if (!fs::is_directory(path)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace gb
