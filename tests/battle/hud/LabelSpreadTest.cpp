/*
 * Checks how SpreadLabels moves crowded rectangles apart. A table of small layouts pins the exact
 * places, in which a label gives way to those listed before it and the first stays put. Larger
 * crowds, whose final layout is left open, are held to properties instead: AnyOverlap finds no
 * pair on top of each other, and the bounds or the x positions are kept. The coordinates have y
 * pointing up, so a label that goes under another gets a smaller y.
 */
#include "battle/hud/LabelSpread.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

// Compares each pair once. Labels that merely touch share an area of no width or height, so an
// overlap counts only when it exceeds the rounding tolerance on both axes.
bool AnyOverlap(const std::vector<Area>& labels) {
    for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const Area both = labels[i].Intersection(labels[j]);
            if (both.size.x > 1e-3f && both.size.y > 1e-3f) return true;
        }
    }
    return false;
}

TEST(LabelSpreadTest, ALabelMakesRoomForThoseBeforeItTheLeastItCan) {
    struct Case {
        const char* what;
        bool verticalOnly;
        std::vector<Area> given;
        std::vector<Area> spread;
    };
    // In the first case up and down both cost 40, and the tie goes down. In the third, 10 to the
    // right beats 80 up. In the fourth, the last label would land on the second if it stopped at
    // -40; passing both costs 55 down to -80 against 65 up to 40.
    const std::vector<Case> cases{
        {"a fill tag level with a name goes under it",
         true,
         {{{0, 0}, {200, 40}}, {{100, 0}, {200, 40}}},
         {{{0, 0}, {200, 40}}, {{100, -40}, {200, 40}}}},
        {"one a little higher goes up",
         true,
         {{{0, 0}, {200, 40}}, {{150, 30}, {200, 40}}},
         {{{0, 0}, {200, 40}}, {{150, 40}, {200, 40}}}},
        {"free to go either way, it takes the shorter",
         false,
         {{{0, 0}, {100, 100}}, {{90, 20}, {100, 100}}},
         {{{0, 0}, {100, 100}}, {{100, 20}, {100, 100}}}},
        {"the third goes past both",
         true,
         {{{0, 0}, {100, 40}}, {{0, -10}, {100, 40}}, {{0, -25}, {100, 40}}},
         {{{0, 0}, {100, 40}}, {{0, -40}, {100, 40}}, {{0, -80}, {100, 40}}}},
        {"apart already",
         false,
         {{{0, 0}, {100, 40}}, {{0, 40}, {100, 40}}, {{500, 0}, {10, 10}}},
         {{{0, 0}, {100, 40}}, {{0, 40}, {100, 40}}, {{500, 0}, {10, 10}}}},
    };
    for (const Case& c : cases) {
        const std::vector<Area> spread = SpreadLabels(c.given, {.verticalOnly = c.verticalOnly});
        ASSERT_EQ(spread.size(), c.spread.size()) << c.what;
        for (size_t i = 0; i < spread.size(); ++i) {
            EXPECT_NEAR(spread[i].min.x, c.spread[i].min.x, 1e-3f) << c.what << ", label " << i;
            EXPECT_NEAR(spread[i].min.y, c.spread[i].min.y, 1e-3f) << c.what << ", label " << i;
            EXPECT_EQ(spread[i].size, c.spread[i].size) << c.what;
        }
    }
}

TEST(LabelSpreadTest, ArrowsHeldAtAnEdgeFanOutAlongItOnTheScreenAndClearOfACard) {
    // Four arrows pressed into the top right corner, where the screen lets them go only down or left.
    const Area screen{{0, 0}, {1080, 1920}};
    // Each arrow starts 40 beyond the right edge, since 1000 + 120 is 1120, so even the first one
    // has to move.
    const std::vector<Area> arrows(4, Area{{1000, 1800}, {120, 120}});
    const std::vector<Area> spread = SpreadLabels(arrows, {.keepIn = screen});
    EXPECT_FALSE(AnyOverlap(spread));
    for (const Area& arrow : spread) {
        EXPECT_GE(arrow.min.x, -1e-3f);
        EXPECT_GE(arrow.min.y, -1e-3f);
        EXPECT_LE(arrow.Max().x, 1080 + 1e-3f);
        EXPECT_LE(arrow.Max().y, 1920 + 1e-3f);
    }

    // A card across the top: they go below it, and it stays.
    const Area card{{0, 1500}, {1080, 420}};
    std::vector<Area> clear = SpreadLabels(arrows, {.keepIn = screen, .clearOf = {card}});
    ASSERT_EQ(clear.size(), arrows.size());
    for (const Area& arrow : clear) EXPECT_LE(arrow.Max().y, card.min.y + 1e-3f);
    // With the card in the list, the same check covers arrow against arrow and arrow against card.
    clear.push_back(card);
    EXPECT_FALSE(AnyOverlap(clear));

    // Eight plates of robots and rovers crowded on one spot, each free only to go up or down.
    std::vector<Area> plates;
    // Steps of 10 against a width of 300 leave every pair overlapping in x, so eight separate rows
    // are the only way out.
    for (int i = 0; i < 8; ++i) plates.push_back({{static_cast<float>(i * 10), 0}, {300, 50}});
    const std::vector<Area> stacked = SpreadLabels(plates, {.verticalOnly = true});
    EXPECT_FALSE(AnyOverlap(stacked));
    for (size_t i = 0; i < stacked.size(); ++i) EXPECT_EQ(stacked[i].min.x, plates[i].min.x) << "plate " << i;
}

}  // namespace
}  // namespace gb
