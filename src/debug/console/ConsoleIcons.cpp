/*
 * Draws the console's icons from ImGui shapes and builds header buttons around them. Shapes are
 * given as fractions of the icon's square, which At turns into screen positions, so one set of
 * numbers serves any size. IconButton lets an invisible ImGui button handle the input, then paints
 * background, icon and label over the same area. Later shapes cover earlier ones, so the drawing
 * order matters throughout.
 */
#include "debug/console/ConsoleIcons.h"

#include <cmath>

namespace gb {
namespace {

constexpr ImU32 HEADER = IM_COL32(39, 39, 46, 255);
constexpr ImU32 HIGHLIGHT = IM_COL32(76, 78, 95, 255);
constexpr ImU32 PRESSED = IM_COL32(100, 102, 122, 255);
constexpr ImU32 DARK = IM_COL32(20, 20, 26, 255);
// Also the number of sides of the Exception badge, so changing it alters both icons.
constexpr int GEAR_TEETH = 8;

// Maps a fraction of the icon to the screen, with y growing downwards: corner (100, 50), size 20
// and fraction (0.5, 0.25) give (110, 55).
ImVec2 At(ImVec2 corner, float size, float x, float y) {
    return {corner.x + x * size, corner.y + y * size};
}

/// A mark of two strokes inside a badge: "!" or "x".
void Exclamation(ImDrawList& list, ImVec2 corner, float size, ImU32 color) {
    // The bar ends at 0.6 and the dot starts at 0.68, which leaves a gap between them.
    list.AddRectFilled(At(corner, size, 0.45f, 0.28f), At(corner, size, 0.55f, 0.6f), color);
    list.AddRectFilled(At(corner, size, 0.45f, 0.68f), At(corner, size, 0.55f, 0.78f), color);
}

// Draws eight thick spokes 45 degrees apart, then a disc over their inner ends, so only the
// stretch from 0.32 to 0.46 of the size shows as teeth.
void Gear(ImDrawList& list, ImVec2 corner, float size, ImU32 color) {
    const ImVec2 centre = At(corner, size, 0.5f, 0.5f);
    for (int tooth = 0; tooth < GEAR_TEETH; ++tooth) {
        const float angle = tooth * 2 * static_cast<float>(M_PI) / GEAR_TEETH;
        const ImVec2 out{std::cos(angle) * size * 0.46f, std::sin(angle) * size * 0.46f};
        list.AddLine(centre, {centre.x + out.x, centre.y + out.y}, color, size * 0.16f);
    }
    list.AddCircleFilled(centre, size * 0.32f, color);
    // The hole is painted in the plain header colour, not cut out, so it must come last.
    list.AddCircleFilled(centre, size * 0.13f, HEADER);
}

}  // namespace

void DrawIcon(ImDrawList& list, ConsoleIcon icon, ImVec2 corner, float size, ImU32 color) {
    // Strokes are 12% of the size but at least 2 pixels: size 13 would give 1.56 and gets 2, while
    // size 20 gets 2.4.
    const float stroke = std::fmax(2, size * 0.12f);
    const ImVec2 centre = At(corner, size, 0.5f, 0.5f);
    switch (icon) {
        case ConsoleIcon::Close:
            list.AddLine(At(corner, size, 0.2f, 0.2f), At(corner, size, 0.8f, 0.8f), color, stroke);
            list.AddLine(At(corner, size, 0.8f, 0.2f), At(corner, size, 0.2f, 0.8f), color, stroke);
            break;
        case ConsoleIcon::Maximize:
            list.AddRect(At(corner, size, 0.18f, 0.18f), At(corner, size, 0.82f, 0.82f), color, 0, 0, stroke);
            // The filled strip along the top makes the outline read as a window with a title bar.
            list.AddRectFilled(At(corner, size, 0.18f, 0.18f), At(corner, size, 0.82f, 0.34f), color);
            break;
        case ConsoleIcon::Minimize:
            list.AddRectFilled(At(corner, size, 0.18f, 0.18f), At(corner, size, 0.82f, 0.34f), color);
            list.AddTriangleFilled(At(corner, size, 0.5f, 0.45f), At(corner, size, 0.8f, 0.8f),
                                   At(corner, size, 0.2f, 0.8f), color);
            break;
        case ConsoleIcon::Settings: Gear(list, corner, size, color); break;
        case ConsoleIcon::Info:
            list.AddCircleFilled(centre, size * 0.45f, color);
            // The stem and the dot of an "i", drawn dark over the coloured disc.
            list.AddRectFilled(At(corner, size, 0.44f, 0.42f), At(corner, size, 0.56f, 0.78f), DARK);
            list.AddRectFilled(At(corner, size, 0.44f, 0.22f), At(corner, size, 0.56f, 0.33f), DARK);
            break;
        case ConsoleIcon::Warning:
            list.AddTriangleFilled(At(corner, size, 0.5f, 0.04f), At(corner, size, 0.98f, 0.92f),
                                   At(corner, size, 0.02f, 0.92f), color);
            Exclamation(list, corner, size, DARK);
            break;
        case ConsoleIcon::Error:
            list.AddCircleFilled(centre, size * 0.45f, color);
            list.AddLine(At(corner, size, 0.32f, 0.32f), At(corner, size, 0.68f, 0.68f), DARK, stroke);
            list.AddLine(At(corner, size, 0.68f, 0.32f), At(corner, size, 0.32f, 0.68f), DARK, stroke);
            break;
        case ConsoleIcon::Exception:
            list.AddNgonFilled(centre, size * 0.48f, color, GEAR_TEETH);
            Exclamation(list, corner, size, DARK);
            break;
        case ConsoleIcon::Assert:
            list.AddQuadFilled(At(corner, size, 0.5f, 0.02f), At(corner, size, 0.98f, 0.5f),
                               At(corner, size, 0.5f, 0.98f), At(corner, size, 0.02f, 0.5f), color);
            Exclamation(list, corner, size, DARK);
            break;
    }
}

// Adds the padding on both sides, a square icon as wide as the font is high, and the gap and text
// if there is a label. With padding 4, font size 13, gap 4 and a text 30 wide that is 55, or 21
// without a label. It must match the layout in IconButton, because callers place buttons by it.
float IconButtonWidth(const std::string& label) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const float text = label.empty() ? 0 : style.ItemInnerSpacing.x + ImGui::CalcTextSize(label.c_str()).x;
    return style.FramePadding.x * 2 + ImGui::GetFontSize() + text;
}

bool IconButton(const char* id, ConsoleIcon icon, ImU32 iconColor, const std::string& label, bool highlighted,
                float* heldSeconds) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const ImVec2 size{IconButtonWidth(label), ImGui::GetFrameHeight()};
    // Read before the button is submitted, because that moves the cursor on.
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const bool isReleased = ImGui::InvisibleButton(id, size);
    // On the release frame ImGui has already reset the current duration, so the previous frame's
    // value holds the length of the press. It is written on each call, not just on a release.
    if (heldSeconds) *heldSeconds = ImGui::GetIO().MouseDownDurationPrev[0];
    ImDrawList& list = *ImGui::GetWindowDrawList();
    // IsItemActive asks about the last submitted item, so no other ImGui item may come between the
    // invisible button and this line. A press wins over the highlight.
    const ImU32 background = ImGui::IsItemActive() ? PRESSED : highlighted ? HIGHLIGHT : HEADER;
    list.AddRectFilled(corner, {corner.x + size.x, corner.y + size.y}, background, style.FrameRounding);
    const float iconSize = ImGui::GetFontSize();
    // Centres the icon vertically: a frame 21 high and an icon of 13 leave 4 above it.
    const ImVec2 iconCorner{corner.x + style.FramePadding.x, corner.y + (size.y - iconSize) / 2};
    DrawIcon(list, icon, iconCorner, iconSize, iconColor);
    if (!label.empty()) {
        const ImVec2 textCorner{iconCorner.x + iconSize + style.ItemInnerSpacing.x, corner.y + style.FramePadding.y};
        list.AddText(textCorner, ImGui::GetColorU32(ImGuiCol_Text), label.c_str());
    }
    return isReleased;
}

}  // namespace gb
