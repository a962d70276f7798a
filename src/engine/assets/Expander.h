#pragma once

#include <string>

#include "engine/assets/Element.h"

namespace gb {

class AssetLibrary;

/// Reads `path`.xml and works in its includes, repeats, conditions, variables and styles (docs/templates.md).
/// Throws a ContentError on any mistake.
Element ReadContentFile(AssetLibrary& library, const std::string& path);

}  // namespace gb
