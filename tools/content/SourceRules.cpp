/*
 * Describes the first stage of the build as a list of rules and builds nothing itself: the work
 * sits in each rule's build function, which RuleRunner calls later, perhaps on several threads.
 * Bundles, fonts, atlases and the sample video get rules of their own. A walk over the remaining
 * sources then picks a rule by extension.
 */
#include "content/SourceRules.h"

#include <stdexcept>

#include "content/BundleRules.h"
#include "content/Checks.h"
#include "content/atlas/BuildAtlas.h"
#include "content/audio/BuildEffect.h"
#include "content/audio/BuildMusic.h"
#include "content/video/BuildVideo.h"

namespace gb {
namespace fs = std::filesystem;
namespace {

Rule CopyRule(const fs::path& source, const fs::path& output) {
    return {{source}, {output}, [=] {
                // Malformed JSON throws here, before anything is copied.
                if (source.extension() == ".json") CheckJsonFile(source);
                fs::copy_file(source, output, fs::copy_options::overwrite_existing);
            }};
}

// The builder's audio folder is an input too, so a change to the synthesis code remakes every
// sound.
Rule SoundRule(const BuildFolders& folders, const fs::path& source, fs::path output) {
    output.replace_extension(".wav");
    const auto build = source.extension() == ".abc" ? BuildMusic : BuildEffect;
    return {{source, folders.builder / "audio"}, {output}, [=] { build(source, output); }};
}

void AddFonts(const BuildFolders& folders, std::vector<Rule>& rules) {
    const fs::path installed = "/usr/share/fonts/opentype";
    rules.push_back(
        CopyRule(installed / "league-spartan/LeagueSpartan-Black.otf", folders.output / "Fonts/Display.otf"));
    rules.push_back(CopyRule(installed / "dosis/Dosis-ExtraBold.otf", folders.output / "Fonts/Body.otf"));
}

void AddAtlases(const BuildFolders& folders, std::vector<Rule>& rules) {
    const fs::path sources = folders.content / "Atlas";
    for (const fs::directory_entry& entry : fs::directory_iterator(sources)) {
        const fs::path& folder = entry.path();
        // Shared gets no atlas of its own.
        if (!entry.is_directory() || folder.filename() == "Shared") continue;
        // A folder Atlas/Menu gives the stem Atlas/Menu in the output, and from it Menu.png and
        // Menu.json. The rule captures copies of folder and stem, since it runs after this loop
        // has ended.
        const std::string stem = folders.output / "Atlas" / folder.filename();
        // A sprite may use a drawing of any folder.
        rules.push_back(
            {{sources, folders.builder / "atlas"}, {stem + ".png", stem + ".json"}, [=] { BuildAtlas(folder, stem); }});
    }
}

}  // namespace

std::vector<Rule> SourceRules(const BuildFolders& folders) {
    std::vector<Rule> rules = BundleRules(folders);
    AddFonts(folders, rules);
    AddAtlases(folders, rules);
    const fs::path video = folders.output / "dummy.mp4";
    rules.push_back({{folders.builder / "video"}, {video}, [=] { BuildSampleVideo(video); }});
    for (const fs::path& source : FilesIn(folders.content)) {
        const fs::path relative = source.lexically_relative(folders.content);
        const fs::path kind = source.extension();
        // BundleRules and AddAtlases have dealt with these two folders.
        if (*relative.begin() == "Atlas" || *relative.begin() == "Bundle") continue;
        if (kind == ".abc" || kind == ".sfx") {
            rules.push_back(SoundRule(folders, source, folders.output / relative));
        } else if (kind == ".xml" || kind == ".json" || kind == ".tsv" || kind == ".txt") {
            rules.push_back(CopyRule(source, folders.output / relative));
        } else {
            // Stops the build before any of these rules has run, so a misspelt extension cannot go
            // unnoticed.
            throw std::runtime_error(source.string() + " is of no kind that the builder knows");
        }
    }
    return rules;
}

}  // namespace gb
