/*
 * Lays out strings and checks line breaks, shrinking to fit, markup and broken input, mainly by
 * turning the arranged characters back into a string. Widths are measured from sample strings
 * instead of being written down, so the tests don't depend on the font's exact measures. The last
 * test goes through a Text component and checks that its arrangement keeps up with its fields.
 */
#include "engine/ui/Text.h"

#include "engine/ui/TextLayout.h"
#include "support/CanvasTest.h"

namespace gb {
namespace {

class TextTest : public CanvasTest {
protected:
    static TextLayout Arrange(std::string_view text, const TextStyle& style = {}, Vec2 box = Vec2(1000)) {
        return TextLayout::Arrange(text, style, box);
    }

    /// The characters as laid out, with a bar where a new line starts.
    static std::string Lines(const TextLayout& layout) {
        std::string shown;
        for (size_t i = 0; i < layout.characters.size(); ++i) {
            // The y axis points up, so a lower origin than the previous character's means a new
            // line.
            if (i > 0 && layout.characters[i].origin.y < layout.characters[i - 1].origin.y) shown += '|';
            // Codes beyond one byte are cut short here, so exact comparisons need plain ASCII
            // text.
            shown += static_cast<char>(layout.characters[i].code);
        }
        return shown;
    }
};

TEST_F(TextTest, WrapsAtBlanksAndSplitsOnlyAWordThatIsTooLong) {
    const Vec2 box(Arrange("HHH HH").extent.x, 500);
    // The box is exactly as wide as HHH HH. The blank after it stays on the line without needing
    // room, and the line break is kept as a character too.
    EXPECT_EQ(Lines(Arrange("HHH HH HHH\nH", {.wrap = true}, box)), "HHH HH |HHH\n|H");
    // The long word first moves to a line of its own and is split there, rather than filling up
    // the line behind the first H.
    EXPECT_EQ(Lines(Arrange("H HHHHHHH", {.wrap = true}, box)), "H |HHHHH|HH");
    // Not even one letter fits, but each line still takes one, so the layout comes to an end.
    EXPECT_EQ(Lines(Arrange("HH", {.wrap = true}, {1, 500})), "H|H");
    EXPECT_EQ(Arrange("HHH HH HHH", {}, box).lineCount, 1);
}

TEST_F(TextTest, BestFitShrinksNoFurtherThanItMust) {
    const TextStyle style{.fontSize = 80, .bestFit = true, .minFontSize = 30, .wrap = true};
    const float width = Arrange("SCRAPYARD", style).extent.x;
    EXPECT_EQ(Arrange("SCRAPYARD", style, {width, 500}).fontSize, 80);
    const TextLayout halved = Arrange("SCRAPYARD", style, {width / 2, 500});
    EXPECT_EQ(halved.lineCount, 1);
    // Half the width calls for about half of 80. The lower bound catches shrinking too far, and
    // the single line above shows that the word was shrunk, not split.
    EXPECT_THAT(halved.fontSize, testing::AllOf(testing::Gt(37), testing::Le(40)));
    // Even the minimum size doesn't fit this box, and the size stops there.
    EXPECT_EQ(Arrange("SCRAPYARD", style, {10, 10}).fontSize, 30);
}

TEST_F(TextTest, TagsApplyUnlessEscapedAndBrokenInputIsHarmless) {
    const std::string tagged = "<color=#FF0000>a<size=60>b</size></color><b>c</b>";
    const TextLayout layout = Arrange(tagged);
    ASSERT_EQ(Lines(layout), "abc");
    EXPECT_EQ(layout.characters[1].color, (Color{1, 0, 0}));
    // The b has both the inner size and the colour of the tag around it, while the c after both
    // has no colour of its own.
    EXPECT_EQ(layout.characters[1].fontSize, 60);
    EXPECT_FALSE(layout.characters[2].color);

    EXPECT_EQ(Lines(Arrange(Text::Escape(tagged))), tagged);
    EXPECT_EQ(Lines(Arrange(tagged, {.richText = false})), tagged);
    // A stray closing tag vanishes, but a lone bracket, a size that isn't a number and an
    // unfinished tag are shown as text.
    EXPECT_EQ(Lines(Arrange("</color>1 < 2 <size=x><color")), "1 < 2 <size=x><color");
    // The invalid UTF-8 bytes must leave at least one character in their place and not swallow the
    // text around them.
    EXPECT_THAT(Lines(Arrange("a\xFF z\xE2\x82")), testing::MatchesRegex("a.+ z.+"));
}

TEST_F(TextTest, FollowsItsFieldsAndItsRectangle) {
    Show(R"(<Text id="text" text="one two" wrap="true" size="900 100"/>)");
    Text& text = The<Text>("text");
    const float width = text.PreferredWidth();
    EXPECT_EQ(text.Arranged().lineCount, 1);
    text.Rect().SetSize({width - 5, 100});
    // No frame runs between a change and the reading, so the arrangement has to be renewed on
    // demand.
    EXPECT_EQ(text.Arranged().lineCount, 2);
    text.fontSize /= 2;
    EXPECT_NEAR(text.PreferredWidth(), width / 2, 0.1f);
    text.text = "x";
    EXPECT_EQ(Lines(text.Arranged()), "x");
}

}  // namespace
}  // namespace gb
