/*
 * Checks where list and grid layouts put their children and that sizes depending on each other
 * settle in a single pass. The first test runs a table of layouts over the same children and
 * compares centres measured from the middle of the canvas; the second changes a text and applies
 * the layout by hand.
 */
#include "engine/ui/Layout.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "support/CanvasTest.h"

namespace gb {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, GroupsPlaceTheirActiveChildren) {
    struct Case {
        std::string tag, attributes;
        Vec2 first, last;
    };
    // Expected centres follow from a group of 400 that spans -200 to 200. With a left padding of
    // 20 and a top padding of 30, a child of 100 is centred at -130 and 120. Sharing with two gaps
    // of 20 leaves (400 - 40) / 3 = 120 for each of three children. With a fixed number of rows
    // the grid fills downwards, so the third child begins the second column.
    const Case cases[] = {
        {"ListLayout", R"(spacing="10" padding="20 0 0 30")", {-130, 120}, {-130, -100}},
        {"ListLayout", R"(axis="Horizontal" alignment="Center")", {-100, 0}, {100, 0}},
        {"ListLayout", R"(stretch="true" share="true" spacing="20")", {0, 140}, {0, -140}},
        {"GridLayout", R"(cellSize="150" spacing="100")", {-125, 125}, {-125, -125}},
        {"GridLayout", R"(columns="2" startCorner="TopRight" alignment="Center")", {50, 50}, {50, -50}},
        {"GridLayout", R"(rows="2")", {-150, 150}, {-50, 150}},
    };
    for (const auto& [tag, attributes, first, last] : cases) {
        SCOPED_TRACE(attributes);
        // The last child has its pivot in a corner, so its centre is right only if placing it
        // allows for the pivot.
        Show(fmt::format(R"(<{0} size="400" {1}>
                <Rect id="ignored" size="100"/><Rect id="first" size="100"/><Rect size="100" active="false"/>
                <Rect size="100"/><Rect id="last" size="100" pivot="0 0"/></{0}>)",
                         tag, attributes));
        EXPECT_EQ(CenterOf("first"), first);
        EXPECT_EQ(CenterOf("last"), last);
        EXPECT_EQ(CenterOf("ignored"), Vec2());
    }
}

TEST_F(LayoutTest, NestedSizesSettleInOneCall) {
    Show(R"(<ListLayout id="list" size="300 0" stretch="true" padding="10"><With.ContentFitter height="true"/>
                <Text id="text" wrap="true" text="Go"><With.ContentFitter height="true"/></Text>
                <Rect size="50"/>
            </ListLayout>)");
    Text& text = The<Text>("text");
    const float oneLine = text.Rect().Size().y;
    text.text = "A sentence that takes several lines";
    // Three sizes depend on each other: the list's width sets the wrapping, the wrapping the
    // text's height, and that the list's height.
    Layout::ApplyAll();
    EXPECT_GT(text.Rect().Size().y, 2 * oneLine);
    // The other child adds 50 and the padding 10 above and 10 below.
    EXPECT_NEAR(The<RectTransform>("list").Size().y, text.Rect().Size().y + 70, 0.1f);
}

}  // namespace
}  // namespace gb
