#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gb {

struct PartsDB;

/// The resource path of the part's or body's bare model.
std::string ModelPath(const PartsDB& part);
/// Where the template that shows a part on its own is built.
std::filesystem::path DisplayFile(const std::filesystem::path& builtContent, const PartsDB& part);

/// Renders every part's icon and blueprint into their atlases, and writes its display template.
void BuildPartPictures(const std::vector<PartsDB>& parts, const std::filesystem::path& builtContent);

}  // namespace gb
