#pragma once

#include <vector>

#include "content/Rule.h"

namespace gb {

/// The rules that need nothing but the sources: copies, fonts, sound, drawn atlases and bundles. They may run side by
/// side. Throws on a source that no rule knows what to do with.
std::vector<Rule> SourceRules(const BuildFolders& folders);

}  // namespace gb
