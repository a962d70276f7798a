/*
 * Builds a material from a file whose root must be a Material element; without a tint it gets
 * WHITE, without a finish Paint.
 */
#include "engine/render/Material.h"

#include "engine/assets/Expander.h"

namespace gb {

std::shared_ptr<Material> Material::Load(AssetLibrary& library, const std::string& path) {
    const Element root = ReadContentFile(library, path);
    if (root.tag != "Material") root.Fail("is not a Material");
    root.AllowOnly({"tint", "finish"});
    return std::make_shared<Material>(Material{root.Get("tint", WHITE), root.Get("finish", Finish::Paint)});
}

}  // namespace gb
