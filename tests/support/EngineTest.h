#pragma once

#include <cmath>
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "app/config/Parameter.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/scene/Template.h"
#include "support/ErrorLog.h"

namespace gb {

/// The built content, with a test's own files laid over it.
struct TestContent : AssetSource {
    bool Contains(std::string_view file) const override { return files.contains(file) || built.Contains(file); }
    std::string Read(std::string_view file) const override {
        const auto own = files.find(file);
        return own != files.end() ? own->second : built.Read(file);
    }

    std::map<std::string, std::string, std::less<>> files;
    FolderSource built{ContentFolder()};
};

/// An undrawn engine on a manual clock. A logged error fails the test unless the test takes it from `errors`.
class EngineTest : public testing::Test {
public:
    ~EngineTest() override { EXPECT_THAT(errors.Take(), testing::IsEmpty()); }

protected:
    static constexpr double FRAME = 1.0 / 60;

    void Frames(int count = 1, double secondsEach = FRAME) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(secondsEach);
            engine.Step();
        }
    }

    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }

    /// Makes a copy of a template written in the test.
    SceneObject* Build(std::string xml, SceneObject* parent = nullptr) {
        const std::string path = "Test" + std::to_string(content->files.size());
        content->files[path + ".xml"] = std::move(xml);
        return Resources::Load<Template>(path)->Instantiate(parent);
    }

    ErrorLog errors;
    ManualClock clock;
    std::shared_ptr<TestContent> content = std::make_shared<TestContent>();
    Engine engine{{.clock = clock, .content = content, .text = Parameter::TEXT_SOURCES}};
};

}  // namespace gb
