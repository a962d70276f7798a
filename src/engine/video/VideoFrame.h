#pragma once

#include "engine/audio/Pcm.h"
#include "engine/render/Bitmap.h"

namespace gb {

/// One decoded picture. Times are seconds from the start of the video.
struct VideoFrame {
    double start = 0;
    double end = 0;
    Bitmap bitmap;
};

/// One decoded stretch of a video's sound.
struct VideoSound {
    double start = 0;
    Pcm pcm;
};

}  // namespace gb
