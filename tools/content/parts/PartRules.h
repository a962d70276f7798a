#pragma once

#include "content/Rule.h"

namespace gb {

/// For each part of the database, the templates that put its model on a mount point: Prefab/Parts/<name>, and
/// <name>_Left for a flank.
std::vector<Rule> FittedPartRules(const BuildFolders& folders);

/// The atlases BotPart and Blueprint, and Prefab/UIPart/UIParts_<name>. It starts an engine on the built content, so
/// it runs after the other rules, on the main thread.
Rule PartPicturesRule(const BuildFolders& folders);

}  // namespace gb
