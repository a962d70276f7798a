/*
 * Sends simulated fingers at overlapping, masked and scrolling elements and counts which presses
 * become clicks. The tests cover what hides a button, what turns a press into a drag or cancels
 * it, and handlers that destroy their own object during an event. Fingers are told apart by an
 * index, so two can be down at once.
 */
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/ScrollView.h"
#include "support/CanvasTest.h"

namespace gb {
namespace {

class PointerRouterTest : public CanvasTest {
protected:
    // The children must contain an element with the id button. The count starts again at 0, so one
    // test can show several scenes.
    void ShowAndCount(const std::string& children) {
        Show(children);
        clicks = 0;
        The<Button>("button").onClick.Listen(canvas, [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(PointerRouterTest, OnlyAnExposedButtonIsClicked) {
    const std::string button = R"(<Button id="button" size="200"/>)";
    // The pointer is at 50, 50: within the button, which reaches to 100, and within the mask of
    // 160, which reaches to 80, but outside the one of 40, which reaches to 20. An image blocks
    // when it catches the pointer, even if fully transparent, and a button blocks even when it
    // can't be used.
    const std::pair<std::string, bool> cases[] = {
        {button, true},
        {button + R"(<Image size="400"/>)", true},
        {button + R"(<Image size="400" catchesPointer="true" color="#00000000"/>)", false},
        {button + R"(<Image size="400" catchesPointer="true" active="false"/>)", true},
        {button + R"(<Button size="400" interactable="false"/>)", false},
        {button + R"(<Slider size="400"/>)", true},
        {button + R"(<CanvasGroup blocksPointer="false"><Button size="400"/></CanvasGroup>)", true},
        {R"(<Mask size="160">)" + button + "</Mask>", true},
        {R"(<Mask size="40">)" + button + "</Mask>", false},
        {R"(<Rect scale="0">)" + button + "</Rect>", false},
        {R"(<Rect scale="-1 1 1">)" + button + "</Rect>", true},
    };
    for (const auto& [children, isExposed] : cases) {
        SCOPED_TRACE(children);
        ShowAndCount(children);
        // The direct query and a real tap at the same point have to agree.
        EXPECT_EQ(HitTest::Reaches(canvas->Find("button"), MIDDLE + 50.0f), isExposed);
        Tap({50, 50});
        EXPECT_EQ(clicks, isExposed ? 1 : 0);
    }
}

TEST_F(PointerRouterTest, APressThatLeavesOrIsCancelledMakesNoClick) {
    ShowAndCount(R"(<Button id="button" size="200"/>)");
    // The first swipe is pressed on the button and released outside, the second the other way
    // round. A click needs both ends on the button.
    Swipe({0, 0}, {300, 0});
    Swipe({300, 0}, {0, 0});
    Finger(TouchPhase::Began, {0, 0});
    EXPECT_TRUE(The<Button>("button").IsPressed());
    Finger(TouchPhase::Cancelled, {0, 0});
    EXPECT_FALSE(The<Button>("button").IsPressed());
    EXPECT_EQ(clicks, 0);

    // The finger moves 160 units but stays on the button, and nothing here takes drags, so it
    // still clicks.
    Swipe({-80, 0}, {80, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, ADragScrollsInsteadOfClickingWhileASecondFingerStillClicks) {
    ShowAndCount(R"(<ScrollView id="view" size="400"><Rect id="content" size="400 2000">
                        <Button id="button" size="400"/></Rect></ScrollView>)");
    // Eight units are too few to begin a drag, so this remains a click and the content doesn't
    // move.
    Swipe({0, 0}, {0, 8});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(CenterOf("content"), Vec2());

    Finger(TouchPhase::Began, {0, 0});
    for (const float y : {30, 100}) Finger(TouchPhase::Moved, {0, y});
    EXPECT_GT(CenterOf("content").y, 50);
    // Once the view takes over the drag, the button loses its press, so lifting the first finger
    // later adds no click.
    EXPECT_FALSE(The<Button>("button").IsPressed());
    // Index 1 is a second finger, tapping the button while the first is still dragging.
    Finger(TouchPhase::Began, {100, 100}, 1);
    Finger(TouchPhase::Ended, {100, 100}, 1);
    Finger(TouchPhase::Ended, {0, 100});
    EXPECT_EQ(clicks, 2);
}

/// Destroys its object on hearing the nth event.
struct Fragile : Component, PointerHandler {
    Fragile(int& heard, int last) : heard(heard), last(last) {}

    void Hear() {
        if (++heard == last) Object()->Destroy();
    }
    void OnPointerEnter(const PointerEvent&) override { Hear(); }
    void OnPointerDown(const PointerEvent&) override { Hear(); }
    void OnPointerUp(const PointerEvent&) override { Hear(); }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override { Hear(); }
    void OnDrag(const PointerEvent&) override { Hear(); }
    void OnEndDrag(const PointerEvent&) override { Hear(); }
    void OnPointerExit(const PointerEvent&) override { Hear(); }

    // A reference to the test's own counter, which can still be read after the component is gone.
    int& heard;
    int last;
};

TEST_F(PointerRouterTest, AHandlerMayDestroyItsObjectAtAnyEvent) {
    // The gesture causes seven events: enter, down, begin drag, drag, up, end drag and exit. With
    // last at 3 the object goes during the third, and the count must stay at 3 although the finger
    // moves on.
    for (int last = 1; last <= 7; ++last) {
        Show(R"(<Rect id="target" size="400"/>)");
        int heard = 0;
        canvas->Find("target")->Add<Fragile>(heard, last);
        Finger(TouchPhase::Began, {0, 0});
        Finger(TouchPhase::Moved, {100, 0});
        Finger(TouchPhase::Ended, {100, 0});
        EXPECT_EQ(heard, last);
    }
}

}  // namespace
}  // namespace gb
