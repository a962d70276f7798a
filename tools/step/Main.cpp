/*
 * Edits one step of a tutorial file from the command line. Author reads the file, loads the chosen
 * step onto the mocks of a TutorialAuthoringStep, lets Edit change one of them, and turns the
 * mocks back into a step. A picture of the mocks and the rewritten file are both optional outputs,
 * so a run without either leaves the disk as it was. Errors are thrown before the file is written,
 * which keeps a rejected edit from touching it.
 */
#include <array>
#include <optional>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "app/config/Parameter.h"
#include "app/copy/CopyEnum.h"
#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/core/Files.h"
#include "engine/core/Program.h"
#include "engine/core/RecordJson.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "step/TutorialAuthoringStep.h"

namespace gb {
namespace {

constexpr Vec2 SHOT_SIZE{540, 960};

struct Options {
    std::string file;
    size_t index = 0;
    std::string mock;
    // Optional, so that an explicit 0 0 differs from an option that was not given, which leaves
    // the mock's value alone.
    std::optional<std::array<float, 2>> position;
    std::optional<std::array<float, 2>> size;
    std::string text;
    bool off = false;
    std::string shot;
    bool save = false;
};

// Naming a mock switches it on unless --off is given, even when nothing else changes. The text is
// checked against CopyEnum but stored as the name itself, since that is what the step keeps.
void Edit(TutorialAuthoringStep& authoring, const Options& options) {
    const auto type = ParseEnum<TutorialUIType>(options.mock);
    if (!type || !authoring.mocks.contains(*type)) throw std::runtime_error("There is no mock named " + options.mock);
    const TutorialAuthoringStep::Mock& mock = authoring.mocks.at(*type);
    mock.rt->Object()->SetActive(!options.off);
    if (options.position) mock.rt->SetAnchoredPosition({(*options.position)[0], (*options.position)[1]});
    if (options.size) mock.rt->SetSize({(*options.size)[0], (*options.size)[1]});
    if (options.text.empty()) return;
    if (!mock.text) throw std::runtime_error(options.mock + " has no text");
    if (!ParseEnum<CopyEnum>(options.text)) throw std::runtime_error(options.text + " is no member of CopyEnum");
    mock.text->text = options.text;
}

/// Without the fields that hold their defaults.
std::string ElementText(const TutorialUIData& data) {
    const Json all = ToJsonValue(data);
    const Json defaults = ToJsonValue(TutorialUIData{});
    Json kept = Json::object();
    for (const auto& [key, value] : all.items()) {
        // The type is kept even when it equals the default, because it tells which element the
        // line describes. Looking up the default with at() works because both objects come from
        // the same struct.
        if (key == "type" || value != defaults.at(key)) kept[key] = value;
    }
    return DumpJson(kept);
}

/// An element a line, so that the file stays fit to edit by hand.
std::string AssetText(const TutorialUIStep& asset) {
    // The brackets are written by hand, so only "steps" and "datas" reach the file; a field added
    // to either struct around the elements has to be added here too. A comma goes before each
    // entry but the first, which keeps empty lists valid.
    std::string text = "{\"steps\": [";
    for (size_t step = 0; step < asset.steps.size(); ++step) {
        text += step == 0 ? "\n  {\"datas\": [" : ",\n  {\"datas\": [";
        const std::vector<TutorialUIData>& datas = asset.steps[step].datas;
        for (size_t i = 0; i < datas.size(); ++i) text += (i == 0 ? "\n    " : ",\n    ") + ElementText(datas[i]);
        text += "\n  ]}";
    }
    return text + "\n]}\n";
}

void Author(const Options& options) {
    auto asset = FromJson<TutorialUIStep>(ReadFile(options.file));
    // With three steps, 0 to 2 pick an existing one, 3 appends an empty one, and 4 is refused.
    if (options.index > asset.steps.size())
        throw std::runtime_error(options.file + " has only " + std::to_string(asset.steps.size()) + " steps");
    if (options.index == asset.steps.size()) asset.steps.emplace_back();

    Window window({.title = options.file, .size = SHOT_SIZE, .offscreen = true});
    Renderer renderer;
    ManualClock clock;
    Engine engine({.clock = clock,
                   .windowSize = window.PixelSize(),
                   .content = std::make_shared<FolderSource>(ContentFolder()),
                   .text = Parameter::TEXT_SOURCES});
    TutorialAuthoringStep authoring(*SceneObject::Create("Canvas")->Add<Canvas>()->Object());
    // Checked only for saving, so a step that does not fit can still be viewed. It has to precede
    // the conversion below, which replaces the step with what the mocks hold.
    if (options.save && !authoring.CanHold(asset.steps[options.index]))
        throw std::runtime_error(
            "Step " + std::to_string(options.index) +
            " has elements that the mocks cannot hold, and saving would lose them: edit it by hand");
    authoring.InsertFromScriptableObjData(asset.steps[options.index]);
    if (!options.mock.empty()) Edit(authoring, options);
    asset.steps[options.index] = authoring.ConvertToTutorialStepData();

    if (!options.shot.empty()) {
        // Nothing is drawn until the engine steps, so one step has to run before Capture.
        engine.Step([&] { renderer.Draw(window.PixelSize()); });
        WriteFile(options.shot, renderer.Capture().EncodePng());
    }
    // The whole file is laid out anew, not just the edited step.
    if (options.save) WriteFile(options.file, AssetText(asset));
}

}  // namespace
}  // namespace gb

int main(int argc, char** argv) {
    return gb::RunProgram("gearbout-step", [&] {
        gb::Options options;
        CLI::App app("Loads a tutorial step onto mocks of the overlay, changes one of them, and saves the step.");
        app.add_option("file", options.file, "A file of content/Tutorial/")->required();
        app.add_option("step", options.index, "From 0; one past the last adds a step")->required();
        // The option is kept so that those that change a mock can require it; the parser then
        // rejects --size without --mock, for example.
        auto* mock = app.add_option("--mock", options.mock,
                                    "Switch on and change Spotlight, Hand, TextBlur, Text, ArrowShort or ArrowLong");
        app.add_option("--position", options.position, "X Y, from its anchor or the step's target")->needs(mock);
        app.add_option("--size", options.size, "Width and height")->needs(mock);
        app.add_option("--text", options.text, "The name of a CopyEnum member")->needs(mock);
        app.add_flag("--off", options.off, "Switch it off instead")->needs(mock);
        app.add_option("--shot", options.shot, "Save a PNG of the mocks");
        app.add_flag("--save", options.save, "Write the step back to the file");
        // On a bad argument or --help the macro returns the exit code from the lambda, so Author
        // does not run.
        CLI11_PARSE(app, argc, argv);
        gb::Author(options);
        return 0;
    });
}
