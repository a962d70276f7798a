/*
 * Runs one Dear ImGui context inside the engine's canvas, with the font atlas as its single
 * texture. The pointer handlers gather presses and wheel turns between frames; OnLateUpdate hands
 * them over with the keys and the typed text, lets the listeners of onGUI draw their widgets, and
 * closes the frame. Paint later reads the finished triangles, cuts them to their clip rectangles
 * and passes them to the painter. ImGui measures y downwards and the canvas upwards, so FeedInput
 * and Paint must flip it in the same way.
 */
#include "debug/console/ImGuiSurface.h"

#include <imgui.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"

namespace gb {
namespace {

using Corners = std::vector<CanvasPainter::Corner>;

/// Twice the built-in font's size, which lands on whole pixels in the default window.
constexpr float FONT_SIZE = 26;
// ImGui looks a key up in KeysDown at the number that KeyMap holds for it. The constructor stores
// the engine's own key numbers there, so FeedInput can index KeysDown by them.
constexpr std::pair<ImGuiKey, Key> KEYS[] = {{ImGuiKey_LeftArrow, Key::Left},      {ImGuiKey_RightArrow, Key::Right},
                                             {ImGuiKey_Home, Key::Home},           {ImGuiKey_End, Key::End},
                                             {ImGuiKey_Delete, Key::Delete},       {ImGuiKey_Enter, Key::Enter},
                                             {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Escape, Key::Escape}};

/// Keeps the side of a convex polygon on which `sign * (position[axis] - edge)` is not negative.
void Cut(Corners& corners, int axis, float edge, float sign) {
    const auto depth = [&](const CanvasPainter::Corner& corner) { return sign * (corner.position[axis] - edge); };
    // A polygon wholly inside stays as it is, and so does one that an earlier cut has emptied.
    if (std::ranges::all_of(corners, [&](const auto& corner) { return depth(corner) >= 0; })) return;
    Corners kept;
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto& from = corners[i];
        const auto& to = corners[(i + 1) % corners.size()];
        if (depth(from) >= 0) kept.push_back(from);
        // An edge adds a corner only where it crosses the line. There one depth is negative and
        // the other is not, so the divisor below cannot be zero: depths of 4 and -12 give a share
        // of 4 / 16, a quarter of the way along.
        if ((depth(from) < 0) == (depth(to) < 0)) continue;
        const float share = depth(from) / (depth(from) - depth(to));
        kept.push_back({glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share)});
    }
    corners = std::move(kept);
}

void SetStyle(ImGuiStyle& style) {
    // Scaling doubles the frame padding as well, so that is set afterwards and stays at 12 by 10.
    style.ScaleAllSizes(2);
    style.FramePadding = {12, 10};
    // The painter gives a polygon one colour, and smoothed edges need two.
    style.AntiAliasedFill = style.AntiAliasedLines = false;
    style.Colors[ImGuiCol_WindowBg] = style.Colors[ImGuiCol_PopupBg] = ImColor(39, 39, 46);
    style.Colors[ImGuiCol_FrameBg] = style.Colors[ImGuiCol_ScrollbarGrab] = ImColor(60, 60, 74);
    style.Colors[ImGuiCol_Button] = style.Colors[ImGuiCol_Header] = ImColor(76, 78, 95);
}

}  // namespace

ImGuiSurface::ImGuiSurface() : context(ImGui::CreateContext()) {
    catchesPointer = true;
    // CreateContext makes the new context current only if there was none, and the calls below work
    // on the current one.
    ImGui::SetCurrentContext(context);
    SetStyle(ImGui::GetStyle());
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui saves no window layout to disk.
    io.IniFilename = nullptr;
    // Lets a draw list with 16-bit indices hold more than 65,536 vertices; in return Paint must
    // add each command's VtxOffset.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    for (const auto& [imGuiKey, key] : KEYS) io.KeyMap[imGuiKey] = static_cast<int>(key);

    ImFontConfig font;
    font.SizePixels = FONT_SIZE;
    io.Fonts->AddFontDefault(&font);
    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    // Fetching the pixels also builds the atlas, which NewFrame requires. The atlas keeps
    // ownership of them, hence the copy into the bitmap.
    io.Fonts->GetTexDataAsRGBA32(&coverage, &width, &height);
    Bitmap bitmap(width, height);
    std::copy_n(coverage, bitmap.pixels.size(), bitmap.pixels.begin());
    fontTexture = std::make_unique<Texture>(std::move(bitmap));
}

ImGuiSurface::~ImGuiSurface() {
    ImGui::DestroyContext(context);
}

ImGuiSurface* ImGuiSurface::Create(const std::string& name, int sortOrder, SceneObject* parent) {
    SceneObject* canvas = SceneObject::Create(name, parent);
    canvas->Rect();
    canvas->Add<Canvas>()->sortOrder = sortOrder;
    SceneObject* surface = SceneObject::Create("Surface", canvas);
    surface->Rect().SetAnchors({0, 0}, {1, 1});
    return surface->Add<ImGuiSurface>();
}

void ImGuiSurface::FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    const Area area = Rect().LocalArea();
    const Vec2 pointer = Vec2(Object()->WorldToLocal(Vec3(Input::PointerPosition(), 0))) - area.min;
    io.DisplaySize = {std::max(area.size.x, 1.0f), std::max(area.size.y, 1.0f)};
    // ImGui requires a time step above zero.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 0.001f);
    // A pointer 30 above the bottom of a surface 200 high is 170 below its top.
    io.MousePos = {pointer.x, area.size.y - pointer.y};
    // A press and release between two frames leave isDown false and wasPressed true, so ImGui sees
    // the button down in this frame and up in the next. The exchange must come first: behind a
    // true isDown it would be skipped, and the stale flag would hold the button down a frame too
    // long.
    io.MouseDown[0] = std::exchange(wasPressed, false) || isDown;
    io.MouseWheel = std::exchange(wheel, 0);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
    // A press event marks its key as down for this frame, even if the release follows in the same
    // frame; the next frame starts with none down.
    std::ranges::fill(io.KeysDown, false);
    for (const KeyEvent& event : Input::KeyEvents()) io.KeysDown[static_cast<int>(event.key)] |= event.isDown;
}

void ImGuiSurface::OnLateUpdate() {
    // The current context is global to ImGui, so it is selected before any other call. FeedInput
    // relies on this.
    ImGui::SetCurrentContext(context);
    FeedInput();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Surface", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
    onGUI.Emit();
    ImGui::End();
    ImGui::Render();
}

void ImGuiSurface::Paint(CanvasPainter& painter) {
    ImGui::SetCurrentContext(context);
    const ImDrawData* data = ImGui::GetDrawData();
    // Before the first Render there is no draw data.
    if (!data) return;
    const Area area = Rect().LocalArea();
    Corners corners;
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            for (unsigned first = command.IdxOffset; first < command.IdxOffset + command.ElemCount; first += 3) {
                ImVec4 tint;
                corners.clear();
                for (unsigned i = first; i < first + 3; ++i) {
                    const ImDrawVert& vertex = list->VtxBuffer[command.VtxOffset + list->IdxBuffer[i]];
                    corners.push_back({{vertex.pos.x, vertex.pos.y}, {vertex.uv.x, vertex.uv.y}});
                    // The three corners share a colour unless something draws a gradient, so the
                    // last one stands for all.
                    tint = ImColor(vertex.col);
                }
                // ClipRect holds left, top, right and bottom in ImGui's coordinates, so the cuts
                // come before the flip below. A triangle can gain corners here, or lose all of
                // them.
                Cut(corners, 0, command.ClipRect.x, 1);
                Cut(corners, 1, command.ClipRect.y, 1);
                Cut(corners, 0, command.ClipRect.z, -1);
                Cut(corners, 1, command.ClipRect.w, -1);
                for (auto& corner : corners) {
                    corner.position = area.min + Vec2(corner.position.x, area.size.y - corner.position.y);
                }
                if (corners.size() >= 3) painter.Polygon(corners, {tint.x, tint.y, tint.z, tint.w}, fontTexture.get());
            }
        }
    }
}

}  // namespace gb
