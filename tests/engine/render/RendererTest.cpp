/*
 * Draws a sample scene into an offscreen window and judges the picture by counting pixels near a
 * given colour within a band of rows. Each count runs a frame, draws and captures anew, so a
 * change to the scene shows in the next count.
 */
#include "engine/core/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "support/EngineTest.h"

namespace gb {

namespace {

/// The context has to outlive the engine's textures.
struct Drawing {
    static constexpr Vec2 SIZE{540, 960};

    Window window{{.size = SIZE, .offscreen = true}};
    Renderer renderer;
};

// Bases are built in the order listed and destroyed in reverse, so Drawing has to stay in front of
// EngineTest.
struct SampleScene : Drawing, EngineTest {
    SampleScene() { scene = Build(ReadFile(GEARBOUT_TEST_FOLDER "/engine/render/Sample.xml")); }

    /// How many pixels of those rows, counted from the top, are near that colour.
    int Count(glm::ivec3 color, int top, int bottom) {
        Frames();
        renderer.Draw(SIZE);
        const Bitmap picture = renderer.Capture();
        int count = 0;
        // The bottom row is excluded. One pointer runs through the whole band, which relies on
        // four bytes a pixel and rows without gaps.
        for (const uint8_t* pixel = picture.At(0, top); pixel < picture.At(0, bottom); pixel += 4) {
            // A pixel counts if red, green and blue are each at most 13 away.
            count +=
                glm::all(glm::lessThan(glm::abs(glm::ivec3(pixel[0], pixel[1], pixel[2]) - color), glm::ivec3(14)));
        }
        return count;
    }

    SceneObject* scene = nullptr;
};

TEST_F(SampleScene, RobotHasItsPaintAShadeAndAnOutline) {
    const glm::ivec3 shades[] = {{255, 122, 41}, {225, 101, 37}, {24, 23, 45}};
    for (const glm::ivec3 shade : shades) EXPECT_GT(Count(shade, 220, 540), 500) << shade.x;
    scene->Find("robot")->SetActive(false);
    EXPECT_EQ(Count(shades[0], 260, 540), 0);
}

TEST_F(SampleScene, TitleIsOnTopAndTheButtonBelowInAFewCalls) {
    EXPECT_GT(Count({255, 255, 255}, 95, 145), 2000);
    EXPECT_GT(Count({255, 200, 50}, 765, 845), 1000);
    // This has to follow a count, since that is what draws.
    EXPECT_LT(renderer.DrawCalls(), 20);
}

}  // namespace

}  // namespace gb
