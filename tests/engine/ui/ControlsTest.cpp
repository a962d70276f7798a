/*
 * Operates scroll views, sliders, input fields, buttons and dropdowns through simulated touches,
 * keys and text, then reads their values and positions. Positions are offsets from the middle of
 * the canvas. Input is followed by a frame, because the controls react to it there.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/CanvasTest.h"

namespace gb {
namespace {

class ControlsTest : public CanvasTest {
protected:
    InputField& ShowField(const std::string& attributes = "") {
        Show(R"(<InputField id="field" size="400 100" )" + attributes +
             R"(><Text id="label" anchor="stretch"/></InputField>
                <Button id="button" size="100" position="0 300"/>)");
        InputField& field = The<InputField>("field");
        // The canvas owns the listener. Finished edits are collected in order, so a lost or
        // doubled report shows.
        field.onEndEdit.Listen(canvas, [this](const std::string& text) { edits.push_back(text); });
        return field;
    }

    void Type(const std::string& text) {
        Input::SendText(text);
        Frames();
    }

    void Hit(Key key) {
        Input::Send(KeyEvent{key});
        Frames();
    }

    std::vector<std::string> edits;
};

TEST_F(ControlsTest, AScrollViewGlidesAndComesToRestWithinItsContent) {
    Show(
        R"(<ScrollView id="view" size="400"><Rect id="content" size="400 3000" anchor="top" pivot="top"/></ScrollView>)");
    ScrollView& view = The<ScrollView>("view");
    Swipe({0, 150}, {0, -150});
    // At rest the content's top is at 200, which puts its centre at 200 - 1500 = -1300. The swipe
    // has pulled it down past that limit.
    EXPECT_LT(CenterOf("content").y, -1320);
    Run(2);
    EXPECT_NEAR(CenterOf("content").y, -1300, 0.5f);

    Swipe({0, -150}, {0, 150});
    const float released = view.NormalizedPosition();
    Run(4);
    // The position is 1 at the top and 0 at the bottom, so gliding on after the release lowers it.
    EXPECT_LT(view.NormalizedPosition(), released - 0.05f);
    EXPECT_FALSE(view.IsMoving());

    view.SetNormalizedPosition(0);
    EXPECT_NEAR(CenterOf("content").y, 1300, 0.5f);
    Input::SendWheel(100);
    Frames();
    // The wheel turns far beyond the top, and the position has to stop at 1.
    EXPECT_NEAR(view.NormalizedPosition(), 1, 1e-3f);
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndSurvivesAnEmptyRange) {
    Show(R"(<Slider id="slider" size="400 50" maxValue="4" interactable="true">
                <Rect id="fill" anchor="stretch"/></Slider>)");
    Slider& slider = The<Slider>("slider");
    Tap({100, 0});
    // The slider spans -200 to 200, so a tap at 100 is three quarters of the way: 3 out of 4, and
    // 300 of the fill's 400.
    EXPECT_EQ(slider.value, 3);
    EXPECT_EQ(slider.fill->Size().x, 300);
    Swipe({0, 0}, {500, 200});
    EXPECT_EQ(slider.value, 4);
    // The range is now 4 to 4, so the share to fill can't be found by dividing by its length.
    slider.minValue = 4;
    Frames();
    EXPECT_EQ(slider.fill->Size().x, 0);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWithinItsLimitAndKind) {
    InputField& name = ShowField(R"(characterLimit="4")");
    Tap({0, 0});
    Type("aébcd");
    // The limit of 4 has dropped the d. Two steps left put the caret behind the é, and one
    // Backspace removes it whole, though it is two bytes in UTF-8.
    for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Enter}) Hit(key);
    EXPECT_THAT(edits, testing::ElementsAre("abc"));

    name.Focus();
    Type("x");
    Hit(Key::Escape);
    EXPECT_EQ(name.text, "abc");
    EXPECT_TRUE(InputField::HasKeyboard()) << "the game must not take this Escape for its back button";
    // The keyboard is held through the frame that handled Escape and let go in the next.
    Frames();
    EXPECT_FALSE(InputField::HasKeyboard());

    InputField& number = ShowField(R"(contentType="DecimalNumber")");
    number.Focus();
    Type("-1x.5.-");
    Hit(Key::Home);
    // A digit in front of the minus sign would not make a number, so it is refused. The x, the
    // second point and the later minus were dropped likewise.
    Type("7");
    EXPECT_EQ(number.text, "-1.5");
}

TEST_F(ControlsTest, AQuickTapOnAButtonMayStartAnEditAndDoesNotLoseOne) {
    InputField& field = ShowField();
    Signal<>& onClick = The<Button>("button").onClick;
    onClick.Listen(canvas, [&] { field.Focus(); });
    Tap({0, 300});
    EXPECT_TRUE(field.IsFocused());

    Type("Bolt");
    onClick.Listen(canvas, [&] { field.Object()->SetActive(false); });
    Tap({0, 300});
    // The second tap runs both listeners, focusing the field and then hiding it, yet the text must
    // be reported exactly once.
    EXPECT_THAT(edits, testing::ElementsAre("Bolt"));
}

TEST_F(ControlsTest, ADropdownOpensBeyondItsMaskAndLeavesNothingBehind) {
    Show(R"(<Mask size="600 100"><Include src="Kit/Dropdown" id="choice" options="one two three"/></Mask>)");
    Dropdown& dropdown = The<Dropdown>("choice");
    Tap({0, 0});
    // World areas are measured from the canvas corner and taps from its middle, hence the
    // subtraction.
    Tap(dropdown.items->Child(2)->Rect().WorldArea().Center() - MIDDLE);
    EXPECT_EQ(dropdown.value, 2);
    EXPECT_FALSE(dropdown.IsOpen());

    Tap({0, 0});
    // Opening again must not add the options a second time.
    EXPECT_EQ(dropdown.items->ChildCount(), 3);
    Tap({0, 800});
    EXPECT_FALSE(dropdown.IsOpen());

    Tap({0, 0});
    dropdown.Object()->Destroy();
    // The dropdown is destroyed while open. The Mask alone may remain, with no part of the open
    // list.
    EXPECT_EQ(canvas->ChildCount(), 1);
}

}  // namespace
}  // namespace gb
