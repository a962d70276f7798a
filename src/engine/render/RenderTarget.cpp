/*
 * Draws a picture with four samples per pixel and resolves it into a texture. Begin remembers the
 * caller's frame, viewport and scissor test and End puts them back, so drawing goes between the
 * two, and Uv, CopyTo and Read come after. Storage only grows within one GL epoch, so a picture
 * may fill just a corner of it.
 */
#include "engine/render/RenderTarget.h"

#include <algorithm>

#include "engine/render/Gl.h"
#include "engine/render/Texture.h"

namespace gb {
namespace {

/// Every OpenGL ES 3 driver has this many.
constexpr int SAMPLES = 4;
constexpr int GROWTH_STEP = 64;

GLuint AttachSamples(GLenum attachment, GLenum format, glm::ivec2 size) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

}  // namespace

void RenderTarget::Begin(glm::ivec2 pixels) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &outerFrame);
    glGetIntegerv(GL_VIEWPORT, &outerViewport.x);
    outerScissor = glIsEnabled(GL_SCISSOR_TEST);

    size = pixels;
    if (epoch != GlEpoch::current) {
        Allocate(size);
    } else if (const glm::ivec2 capacity(texture->Width(), texture->Height()); glm::max(size, capacity) != capacity) {
        // Rounds up to whole steps and never shrinks: 130 by 90 in a capacity of 100 by 100 gives
        // 192 by 128.
        Allocate(glm::max(capacity, (size + GROWTH_STEP - 1) / GROWTH_STEP * GROWTH_STEP));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFrame);
    glViewport(0, 0, size.x, size.y);
    // A scissor left on would also cut the blit in End, which is why it is restored only after
    // that.
    glDisable(GL_SCISSOR_TEST);
}

void RenderTarget::End() {
    // One pixel more, so that filtering at the picture's edge meets nothing of an earlier, larger one.
    const glm::ivec2 copied = glm::min(size + 1, glm::ivec2(texture->Width(), texture->Height()));
    // Only the drawing side changes; the samples are still bound for reading since Begin.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolvedFrame);
    glBlitFramebuffer(0, 0, copied.x, copied.y, 0, 0, copied.x, copied.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    glBindFramebuffer(GL_FRAMEBUFFER, outerFrame);
    glViewport(outerViewport.x, outerViewport.y, outerViewport.z, outerViewport.w);
    if (outerScissor) glEnable(GL_SCISSOR_TEST);
}

Area RenderTarget::Uv() const {
    return {Vec2(0), Vec2(size) / Vec2(texture->Width(), texture->Height())};
}

void RenderTarget::CopyTo(const Area& pixels) const {
    const glm::ivec2 min = pixels.min, max = pixels.Max();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolvedFrame);
    // Top and bottom are swapped, which turns the picture over on its way.
    glBlitFramebuffer(0, 0, size.x, size.y, min.x, max.y, max.x, min.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, outerFrame);
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolvedFrame);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, outerFrame);
    for (size_t at = 0; at < bitmap.pixels.size(); at += 4) {
        uint8_t* pixel = &bitmap.pixels[at];
        // Divides the alpha back out of the colour: 64 at alpha 128 becomes 127. Where alpha is 0
        // there is nothing to divide by and the pixel stays as it is.
        for (int i = 0; i < 3 && pixel[3] > 0; ++i) pixel[i] = std::min(pixel[i] * 255 / pixel[3], 255);
    }
    return bitmap;
}

void RenderTarget::Allocate(glm::ivec2 capacity) {
    // Must come before the epoch is moved on: Release compares it, and would otherwise delete
    // names that something else may own in the new context.
    Release();
    epoch = GlEpoch::current;
    texture = std::make_shared<Texture>(capacity.x, capacity.y);
    glGenFramebuffers(1, &resolvedFrame);
    glBindFramebuffer(GL_FRAMEBUFFER, resolvedFrame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->Bind(), 0);

    glGenFramebuffers(1, &sampledFrame);
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFrame);
    colorSamples = AttachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8, capacity);
    depthSamples = AttachSamples(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, capacity);
}

void RenderTarget::Release() {
    if (epoch != GlEpoch::current) return;
    for (const GLuint frame : {sampledFrame, resolvedFrame}) glDeleteFramebuffers(1, &frame);
    for (const GLuint buffer : {colorSamples, depthSamples}) glDeleteRenderbuffers(1, &buffer);
}

}  // namespace gb
