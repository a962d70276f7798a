/*
 * Draws a frame into the window: the bars' colour, then the main camera's view, then the canvases
 * over it. The view is painted into a target of its own and copied to `screen`, and the canvases
 * are gathered while the driver works on it. Draw places `screen`, which PixelScale and Capture
 * read, so it has to run before them.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ViewContents.h"
#include "engine/render/ViewPainter.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasPainter.h"

namespace gb {

/// Of the bars, and of a screen with nothing on it.
constexpr Color INK{0.094f, 0.090f, 0.176f};

struct Renderer::Painters {
    ViewPainter views;
    CanvasPainter canvases;
    RenderTarget mainView;
};

Renderer::Renderer() {
    // Raised before the painters are made, so that textures bound under an earlier context take
    // new names.
    ++GlEpoch::current;
    painters = std::make_unique<Painters>();
}

Renderer::~Renderer() {
    // A texture deletes its GL name only while its epoch is current, so the painters go before the
    // epoch moves on.
    painters.reset();
    ++GlEpoch::current;
}

ViewPainter& Renderer::Views() {
    return painters->views;
}

float Renderer::PixelScale() const {
    return screen.size.x / Screen::Width();
}

void Renderer::Draw(Vec2 windowPixels) {
    const int64_t callsBefore = TriangleStream::DrawCalls();
    screen = Screen::PlaceIn(windowPixels);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Framebuffer 0 is already bound here, since the warm-up copies into the one in use.
    if (!isWarm) WarmUp();
    // The scissor would limit the clear as well, and leave old pixels in the bars.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(INK.r, INK.g, INK.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (screen.size.x < 1 || screen.size.y < 1) return;
    // The canvases are laid out while the driver draws the main view.
    DrawMainView([this] { painters->canvases.Gather(screen); });
    painters->canvases.Flush();
    drawCalls = static_cast<int>(TriangleStream::DrawCalls() - callsBefore);
}

void Renderer::WarmUp() {
    isWarm = true;
    RenderTarget scratch;
    painters->views.WarmUp(scratch);
    // Into the window, which is cleared next.
    scratch.CopyTo({Vec2(0), Vec2(ViewPainter::WARM_UP_PIXELS)});
}

void Renderer::DrawMainView(const std::function<void()>& meanwhile) {
    const Camera* camera = Camera::Main();
    // Draw flushes the canvases on this path too, so they still have to be gathered.
    if (!camera) return meanwhile();
    const ViewContents contents(nullptr);
    if (contents.models.empty() && !contents.sky) return meanwhile();
    const Viewpoint viewpoint(*camera, camera->Object()->WorldMatrix(), screen.size, PixelScale());
    painters->views.Paint(contents, viewpoint, painters->mainView, meanwhile);
    painters->mainView.CopyTo(screen);
}

Bitmap Renderer::Capture() const {
    const glm::ivec2 corner(screen.min);
    Bitmap picture(static_cast<int>(screen.size.x), static_cast<int>(screen.size.y));
    for (int row = 0; row < picture.height; ++row) {
        // GL counts rows from the bottom: of 4 rows, row 0 lands in the picture's row 3.
        glReadPixels(corner.x, corner.y + row, picture.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.At(0, picture.height - 1 - row));
    }
    for (size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = 255;
    return picture;
}

}  // namespace gb
