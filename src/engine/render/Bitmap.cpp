/*
 * Converts between PNG or JPEG bytes and RGBA pixels through SDL. Decoding brings whatever the
 * library yields to one pixel format, then copies it out; both encoders share Encode and differ
 * only in the save call they pass.
 */
#include "engine/render/Bitmap.h"

#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace gb {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Wraps the pixels without copying them, so the bitmap must outlast the call, and gathers the
// output through a stream that can only write.
std::string Encode(const Bitmap& bitmap, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL counts in items, not bytes; fewer than asked would mean a failure.
        return count;
    };
    if (!surface || save(surface.get(), &sink) != 0) {
        throw std::runtime_error(fmt::format("cannot encode the picture: {}", SDL_GetError()));
    }
    return bytes;
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes, std::string_view name) {
    // The library knows a dozen more formats, none of which outside bytes should reach.
    const bool isKnown = bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
    // The 1 has the library close the stream, whether loading succeeds or not.
    Surface surface(
        isKnown ? IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1) : nullptr,
        SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) throw std::runtime_error(fmt::format("{} is not a readable PNG or JPEG", name));

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // SDL may pad its rows, so the pitch can exceed width * 4, while the bitmap's rows are
        // tight.
        std::memcpy(bitmap.At(0, y), static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, bitmap.width * 4);
    }
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    // The 0 leaves the sink open, as it has no close function and belongs to Encode.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

}  // namespace gb
