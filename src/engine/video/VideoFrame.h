#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/Pcm.h"

namespace gb {

/// One decoded picture. Times are seconds from the start of the video.
struct VideoFrame {
    double start = 0;
    double end = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  ///< top row first
};

/// One decoded stretch of a video's sound.
struct VideoSound {
    double start = 0;
    Pcm pcm;
};

}  // namespace gb
