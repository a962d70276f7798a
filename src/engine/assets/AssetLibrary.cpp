/*
 * Finds a text by trying extensions in order, so .json wins over .tsv and .txt, and the bare name
 * comes last.
 */
#include "engine/assets/AssetLibrary.h"

namespace gb {

std::optional<std::string> AssetLibrary::FindText(std::string_view path) const {
    for (const char* extension : {".json", ".tsv", ".txt", ""}) {
        const std::string file = std::string(path) + extension;
        if (source->Contains(file)) return source->Read(file);
    }
    return std::nullopt;
}

}  // namespace gb
