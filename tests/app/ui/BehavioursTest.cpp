/*
 * Tests small interface behaviours without the whole game: a grid that sizes its cells, a button
 * that shrinks under a finger, and the input manager that turns touches into events. Layouts are
 * built from markup and touches are sent to Input, then frames are run so that the behaviours can
 * react.
 */
#include "app/device/InputManager.h"
#include "app/ui/FlexibleGridLayout.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "support/EngineTest.h"

namespace gb {

namespace {

using Behaviours = EngineTest;

TEST_F(Behaviours, TheFlexibleGridFillsItsRectangle) {
    // Five children are laid out. Uniform rounds the root of 5 up to 3 each way; Width keeps 3
    // columns and needs 2 rows; Height is the reverse; two fixed columns need 3 rows.
    const std::tuple<const char*, int, int> cases[] = {
        {"Uniform", 3, 3}, {"Width", 3, 2}, {"Height", 2, 3}, {"FixedColumns", 2, 3}};
    for (const auto& [fit, columns, rows] : cases) {
        SceneObject* object = Build(fmt::format(R"(
            <OrvelAssetSerializer_FlexibleGridLayout fitType="{}" columns="2" fitX="true" fitY="true" size="640 640"
                                                     spacing="20" padding="30">
              <Repeat count="5"><Rect/></Repeat>
            </OrvelAssetSerializer_FlexibleGridLayout>)",
                                                fit));
        Frames();
        const auto& grid = *object->Get<OrvelAssetSerializer_FlexibleGridLayout>();
        EXPECT_EQ(grid.columns, columns) << fit;
        EXPECT_EQ(grid.rows, rows) << fit;
        // The last cell of the top row must end exactly one padding inside the corner of the grid.
        // With 3 columns that takes cells 180 wide: 640 less 60 of padding and 40 of spacing,
        // divided by 3.
        const Vec2 topRight = object->Child(columns - 1)->Rect().WorldArea().Max();
        EXPECT_EQ(topRight, object->Rect().WorldArea().Max() - 30.0f) << fit;
    }
}

TEST_F(Behaviours, OnlyAnInteractableButtonShrinks) {
    for (const bool interactable : {true, false}) {
        SceneObject* canvas = Build(fmt::format(R"(
            <Canvas>
              <Button interactable="{}" anchor="stretch"><With.OrvelAssetSerializer_ButtonPressShrink/></Button>
            </Canvas>)",
                                                interactable));
        Input::Send(Touch{.position = {500, 900}});
        // Long enough for the shrinking to finish, so the scale is compared at its end value.
        Run(0.3);
        EXPECT_FLOAT_EQ(canvas->Child(0)->LocalScale().x, interactable ? 0.9f : 1);
        Input::Send(Touch{.phase = TouchPhase::Ended, .position = {500, 900}});
        Run(0.3);
        EXPECT_FLOAT_EQ(canvas->Child(0)->LocalScale().x, 1);
        // Otherwise the first button would still be there to take the touch of the second round.
        canvas->Destroy();
    }
}

struct Recorder final : Tracked, InputListener, GestureListener {
    void OnClick(Vec2) override { heard += "click "; }
    void OnStartDrag(Vec2) override { heard += "start "; }
    void OnStopDrag(Vec2) override { heard += "stop "; }
    void OnDragGesture(Vec2 delta) override { heard += fmt::format("drag{} ", delta.x); }
    void OnSwipeGesture(Vec2 delta) override { heard += fmt::format("swipe{} ", delta.x); }

    std::string heard;
};

TEST_F(Behaviours, TouchesBecomeEventsAndGestures) {
    InputManager input;
    Recorder recorder;
    input.RegisterInputListener(&recorder);
    // Registering twice must not make a listener hear things twice; the expected text holds each
    // event once.
    input.RegisterInputListener(&recorder);
    input.RegisterGestureListener(&recorder);
    // This listener is destroyed at the end of the statement, so the manager must notice that it
    // is gone and not call it.
    input.RegisterInputListener(std::make_unique<Recorder>().get());

    using enum TouchPhase;
    // Distances come as fractions of a width of 1080: 270 gives 0.25, the further 810 give 0.75,
    // and the whole way gives a swipe of 1.
    for (const auto& [phase, x] : {std::pair{Began, 0}, {Moved, 270}, {Moved, 1080}, {Ended, 1080}}) {
        Input::Send(Touch{.phase = phase, .position = {x, 100}});
        Frames();
        input.Update();
    }
    // The order matters as well: on release the swipe comes first, then the end of the drag, then
    // the click.
    EXPECT_EQ(recorder.heard, "start drag0.25 drag0.75 swipe1 stop click ");
}

}  // namespace

}  // namespace gb
