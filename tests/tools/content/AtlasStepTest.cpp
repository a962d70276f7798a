/*
 * Builds a sprite atlas from small SVG drawings in a temporary folder and checks the sheet, its
 * JSON index and the error messages; the packing of cells is checked alone at the end. Drawings
 * are written first, then Build turns them into out.png and out.json and loads both, and Texel
 * looks up a sprite in the index to read its colour from the sheet. Build therefore has to run
 * before sheet or sprites hold anything to check.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <glm/common.hpp>

#include "content/atlas/AtlasLayout.h"
#include "content/atlas/BuildAtlas.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/render/Bitmap.h"
#include "support/TemporaryFolder.h"

namespace gb {
namespace {

using namespace testing;

class AtlasStep : public Test {
protected:
    // The name may hold a folder. Only what lies under UI is handed to BuildAtlas, so a drawing
    // under Shared is reached through a link from one of those.
    void Draw(const std::string& name, std::string_view attributes, std::string_view body) {
        WriteFile(folder.Path() / (name + ".svg"),
                  fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>{}</svg>", attributes, body));
    }

    void Build() {
        BuildAtlas(folder.Path() / "UI", folder.Path() / "out");
        sheet = Bitmap::Decode(ReadFile(folder.Path() / "out.png"), "out.png");
        sprites = ParseJson(ReadFile(folder.Path() / "out.json")).at("sprites");
    }

    /// "RRGGBBAA", at an offset from the sprite's top left corner.
    std::string Texel(const std::string& name, int x, int y) const {
        // The first two numbers of rect are the sprite's corner on the sheet, so a negative x or y
        // reads the margin outside the sprite.
        const Json& rect = sprites.at(name).at("rect");
        const uint8_t* texel = sheet.At(rect[0].get<int>() + x, rect[1].get<int>() + y);
        return fmt::format("{:02X}", fmt::join(texel, texel + 4, ""));
    }

    TemporaryFolder folder;
    Bitmap sheet;
    Json sprites;
};

TEST_F(AtlasStep, VariantsPaintASharedDrawingAndEqualOnesShareTheirTexels) {
    WriteFile(folder.Path() / "Shared/paints.xml", "<paints><paint name='red' top='#F00'/></paints>");
    // The shade's offset of -4 becomes 2 texels at the plate's scale of 0.5. The sprite is 10
    // texels wide, so column 7 is still red and the black begins at column 8.
    Draw("Shared/tin", "", "<rect width='20' height='12' fill='var(--top)' data-shade='#000 -4 0'/>");
    Draw("UI/plate", "width='20' height='12' data-border='1 2 3 4' data-scale='0.5'",
         "<metadata><variant name='red' paint='red'/><variant name='stop' paint='red'/>"
         "<variant name='blue' paint='red' top='#00F'/></metadata><use href='../Shared/tin.svg'/>");
    Build();

    EXPECT_EQ(sprites.size(), 3u);
    EXPECT_EQ(Texel("red", 7, 0), "FF0000FF");
    EXPECT_EQ(Texel("red", 8, 0), "000000FF");
    EXPECT_EQ(Texel("blue", 0, 0), "0000FFFF");
    // Equal entries include equal rects, so both names point at the same texels.
    EXPECT_EQ(sprites["red"], sprites["stop"]);
    EXPECT_THAT(sprites["red"]["rect"].get<std::vector<int>>(), ElementsAre(_, _, 10, 6));
    // Size and border stay in the drawing's own units, 20 by 12, while rect counts texels, 10 by
    // 6.
    EXPECT_EQ(sprites["red"]["size"], Json({20, 12}));
    EXPECT_EQ(sprites["red"]["border"], Json({1, 2, 3, 4}));
}

TEST_F(AtlasStep, EdgesAndColoursRunOnSoThatFilteringShowsNoFringe) {
    Draw("UI/corner", "width='9' height='9'", "<rect width='2' height='2' fill='#0F0'/>");
    Draw("UI/neighbour", "width='9' height='9'", "<rect width='9' height='9' fill='#F00'/>");
    Build();

    // This texel lies outside the sprite, yet it repeats the green of the corner.
    EXPECT_EQ(Texel("corner", -4, -4), "00FF00FF");
    // The alpha is zero but the colour is still green, so blending with a visible neighbour brings
    // in no black.
    EXPECT_EQ(Texel("corner", 15, 15), "00FF0000");
    EXPECT_EQ(Texel("neighbour", -4, -4), "FF0000FF");
    EXPECT_EQ(Texel("neighbour", 15, 15), "FF0000FF");
}

TEST_F(AtlasStep, MistakesNameTheirFile) {
    const std::string size = "width='8' height='8'";
    // This drawing takes the name that the last case's variant tries to use again.
    Draw("UI/good", size, "");
    const std::string cases[][3] = {
        {size, "\n<rect/>\n<g>", "bad.svg:3: Start-end tags mismatch"},
        {"width='8'", "", "above 0"},
        {size + " data-border='4 0 4 0'", "", "data-border"},
        {size, "<rect fill='var(--top)'/>", "var(--top)"},
        {size, "<use href='gone.svg'/>", "gone.svg"},
        {size, "<use href='bad.svg'/>", "circle"},
        {size, "<metadata><variant name='good'/></metadata>", "also drawn"},
    };
    for (const auto& [attributes, body, problem] : cases) {
        // Each case overwrites the same file, so one mistake is present at a time.
        Draw("UI/bad", attributes, body);
        EXPECT_THAT([&] { Build(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bad.svg"), HasSubstr(problem))));
    }
}

TEST(AtlasLayout, CellsStayApartOnASheetWithLittleWaste) {
    std::vector<glm::ivec2> cells;
    int area = 0;
    for (int i = 0; i < 60; ++i) {
        // Widths run from 12 to 211 and heights from 12 to 161. For i = 6 the cell is 12 + 222 %
        // 200 = 34 by 12 + 318 % 150 = 30.
        cells.emplace_back(12 + i * 37 % 200, 12 + i * 53 % 150);
        area += cells[i].x * cells[i].y;
    }
    const AtlasLayout layout = LayOutCells(cells);

    EXPECT_LT(layout.size.x * layout.size.y, area * 1.2);
    for (size_t i = 0; i < cells.size(); ++i) {
        const glm::ivec2 end = layout.corners[i] + cells[i];
        EXPECT_TRUE(end.x <= layout.size.x && end.y <= layout.size.y);
        for (size_t j = 0; j < i; ++j) {
            // The smaller end minus the larger corner is the shared extent on each axis. Cells
            // overlap only if both are above 0; cells that merely touch share 0.
            const glm::ivec2 shared =
                glm::min(end, layout.corners[j] + cells[j]) - glm::max(layout.corners[i], layout.corners[j]);
            EXPECT_FALSE(shared.x > 0 && shared.y > 0) << i << " overlaps " << j;
        }
    }
    // Side by side or stacked, these two need a sheet of at least 6000 on one side.
    EXPECT_THROW(LayOutCells({{3000, 3000}, {3000, 3000}}), std::runtime_error);
}

}  // namespace
}  // namespace gb
