#pragma once

#include <memory>
#include <string>

#include "engine/assets/Element.h"

namespace gb {

class AssetLibrary;

/// An XML file as it was written. Read content through ReadContentFile (Expander.h).
struct XmlFile {
    static constexpr std::string_view EXTENSION = ".xml";
    static std::shared_ptr<XmlFile> Load(AssetLibrary& library, const std::string& path);

    Element root;
};

}  // namespace gb
