/*
 * Turns the parts in the game's database into build rules. FittedPartRules makes a small rule for
 * each template that fits a part to a robot, while PartPicturesRule makes a single rule for all
 * icons, blueprints and display templates. Both read the database while the rules are being made,
 * because the parts decide which outputs there are, and each rule also lists the database among
 * its inputs.
 */
#include "content/parts/PartRules.h"

#include <fmt/format.h>

#include "app/db/DBRecords.h"
#include "content/parts/PartPictures.h"
#include "engine/core/Files.h"
#include "engine/core/RecordJson.h"

namespace gb {
namespace fs = std::filesystem;
namespace {

fs::path DatabaseFile(const BuildFolders& folders) {
    return folders.content / "Bundle/db/db.json";
}

/// Read as the game reads it, so that a value of the wrong kind stops the build rather than the game's start.
std::vector<PartsDB> ReadParts(const BuildFolders& folders) {
    const fs::path file = DatabaseFile(folders);
    return FromJsonFile<DBWrapper>(ReadFile(file), file.lexically_normal().string()).partsDbs;
}

/// The parameter of Models/Robot/Fitted that stands for the placement.
std::string_view SideName(PartType placement) {
    switch (placement) {
        case PartType::Top: return "top";
        case PartType::Bottom: return "bottom";
        case PartType::Front: return "front";
        case PartType::Back: return "back";
        default: return "flank";
    }
}

// The left version differs in its file name and in mirror, which is -1 instead of 1. The placement
// becomes the name of an attribute, so a Top part gets top="1".
Rule FittedRule(const BuildFolders& folders, const PartsDB& part, bool isLeft) {
    const fs::path output = folders.output / "Prefab/Parts" / (part.partsName + (isLeft ? "_Left.xml" : ".xml"));
    const std::string text =
        fmt::format(R"(<Include src="Models/Robot/Fitted" part="{}" col="{}" row="{}" {}="1" mirror="{}"/>)",
                    part.partsName, part.grid.col, part.grid.row, SideName(part.placement), isLeft ? -1 : 1);
    // The action captures copies of the path and text, because it runs after this function has
    // returned.
    return {{DatabaseFile(folders), folders.builder / "parts"}, {output}, [=] { WriteFile(output, text); }};
}

}  // namespace

// One Body, one Top and one Side give three rules: none for the body, one for the top and two for
// the side, which fits either flank.
std::vector<Rule> FittedPartRules(const BuildFolders& folders) {
    std::vector<Rule> rules;
    for (const PartsDB& part : ReadParts(folders)) {
        if (part.placement == PartType::Body) continue;
        rules.push_back(FittedRule(folders, part, false));
        if (part.placement == PartType::Side) rules.push_back(FittedRule(folders, part, true));
    }
    return rules;
}

// A single rule covers all the parts because each atlas is packed from all of them at once.
Rule PartPicturesRule(const BuildFolders& folders) {
    const std::vector<PartsDB> parts = ReadParts(folders);
    Rule rule{.inputs = {DatabaseFile(folders), folders.builder / "parts", folders.builder / "atlas"}};
    for (const char* source : {"Parts", "Robot", "Eggs", "Paints.xml"}) {
        rule.inputs.push_back(folders.content / "Models" / source);
    }
    // These names must match the paths that BuildPartPictures gives to PackAtlas.
    for (const char* atlas : {"BotPart.png", "BotPart.json", "Blueprint.png", "Blueprint.json"}) {
        rule.outputs.push_back(folders.output / "Atlas" / atlas);
    }
    for (const PartsDB& part : parts) {
        if (part.placement == PartType::Body) {
            // Bodies lie directly in Models, outside the folders listed above, so each file is
            // named by itself.
            rule.inputs.push_back(folders.content / (ModelPath(part) + ".xml"));
        } else {
            rule.outputs.push_back(DisplayFile(folders.output, part));
        }
    }
    // Holds its own copies of the parts and the output folder, since the reference to folders may
    // be gone by the time it runs.
    rule.build = [parts, output = folders.output] { BuildPartPictures(parts, output); };
    return rule;
}

}  // namespace gb
