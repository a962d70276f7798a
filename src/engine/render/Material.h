#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"

namespace gb {

class AssetLibrary;

GB_ENUM(Finish, Paint, Hologram);

/// How a model is finished, beyond the paint of its shapes: `<Material tint="#00CCFF" finish="Paint"/>`.
struct Material {
    static constexpr std::string_view EXTENSION = ".xml";
    static std::shared_ptr<Material> Load(AssetLibrary& library, const std::string& path);

    /// Multiplies the shapes that are marked as tinted.
    Color tint;
    Finish finish = Finish::Paint;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace gb
