#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetSource.h"

namespace gb {

struct StageSetup {
    std::string path;
    std::string sources;
    std::vector<std::string> triggers;
};

/// The built content, with the file to show and the XML sources laid over it.
std::shared_ptr<const AssetSource> StageContent(const StageSetup& setup);

/// Makes the template's copy: on a canvas, when it is a rectangle that has none.
void SetStage(const StageSetup& setup);

}  // namespace gb
