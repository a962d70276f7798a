/*
 * Opens the decoding libraries and finds their functions by name. Building the single instance in
 * Get runs Find for each function pointer, and the first Find loads the libraries. If that throws,
 * the next Get tries again.
 */
#include "engine/video/VideoLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

#include <fmt/core.h>

namespace gb {
namespace {

// The version comes from the headers, so the pointers' types match the library.
void* Load(const char* name, int version) {
    void* library = dlopen(fmt::format("{}.so.{}", name, version).c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!library) throw std::runtime_error(dlerror());
    return library;
}

}  // namespace

const VideoLibrary& VideoLibrary::Get() {
    static const VideoLibrary library;
    return library;
}

void* VideoLibrary::Find(const char* name) {
    // A search of libavformat also covers what it depends on: libavcodec and libavutil.
    static void* const libraries[] = {Load("libavformat", LIBAVFORMAT_VERSION_MAJOR),
                                      Load("libswresample", LIBSWRESAMPLE_VERSION_MAJOR),
                                      Load("libswscale", LIBSWSCALE_VERSION_MAJOR)};
    for (void* library : libraries) {
        if (void* function = dlsym(library, name)) return function;
    }
    throw std::runtime_error(fmt::format("the video libraries lack {}", name));
}

}  // namespace gb
