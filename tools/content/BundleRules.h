#pragma once

#include <vector>

#include "content/Rule.h"

namespace gb {

/// Zips each folder of content/Bundle into Bundle/default/<name>, and lists them in "toCopy", from which the game's
/// first start copies them to the data folder.
std::vector<Rule> BundleRules(const BuildFolders& folders);

}  // namespace gb
