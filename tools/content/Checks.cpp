/*
 * Finds content mistakes at build time by running files through the engine's own parsers and
 * loaders, which report a mistake by throwing. JSON is parsed and the result dropped; XML goes to
 * the loader that its root tag calls for. CheckTemplates carries on after a bad file, gathers the
 * messages and throws once at the end.
 */
#include "content/Checks.h"

#include <set>
#include <stdexcept>

#include <fmt/ranges.h>

#include "app/config/Parameter.h"
#include "content/Rule.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/assets/StyleSheet.h"
#include "engine/assets/XmlFile.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"

namespace gb {
namespace fs = std::filesystem;
namespace {

void CheckXmlFile(const std::string& path) {
    const Element& root = Resources::Load<XmlFile>(path)->root;
    if (root.tag == "Styles") {
        Resources::Load<StyleSheet>("Styles");
    } else if (root.tag == "Material") {
        Resources::Load<Material>(path);
    } else if (!root.Get("fragment", false)) {
        // Left out for a root marked as a fragment, which is then only parsed.
        Resources::Load<Template>(path)->Check();
    }
}

}  // namespace

void CheckJsonFile(const fs::path& file) {
    [[maybe_unused]] const Json parsed = ParseJsonFile(ReadFile(file), file.lexically_normal().string());
}

void CheckTemplates(const fs::path& builtContent) {
    const ManualClock clock;
    Engine engine(
        {.clock = clock, .content = std::make_shared<FolderSource>(builtContent), .text = Parameter::TEXT_SOURCES});
    // A set, since a mistake in a shared file shows in every file that includes it.
    std::set<std::string> mistakes;
    for (const fs::path& file : FilesIn(builtContent)) {
        if (file.extension() != ".xml") continue;
        try {
            // Resource paths are relative to the content and carry no extension: Menu/Main.xml is
            // loaded as Menu/Main.
            CheckXmlFile(file.lexically_relative(builtContent).replace_extension());
        } catch (const std::exception& error) {
            mistakes.insert(error.what());
        }
        engine.Step();
    }
    if (!mistakes.empty())
        throw std::runtime_error(fmt::format("the content has mistakes:\n{}", fmt::join(mistakes, "\n")));
}

}  // namespace gb
