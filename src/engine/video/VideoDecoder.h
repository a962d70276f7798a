#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/video/VideoFrame.h"
#include "engine/video/VideoLibrary.h"

namespace gb {

/// Reads a video from start to end. Its calls block, on the network too, and throw when it cannot be read.
class VideoDecoder {
public:
    struct Output {
        std::vector<VideoFrame> frames;
        std::vector<VideoSound> sounds;
        bool isLast = false;
    };

    /// `address` is a file's path or an http(s) URL. Setting `cancelled` from any thread breaks a wait.
    VideoDecoder(const std::string& address, std::atomic<bool>& cancelled);

    /// Decodes the next packet, which may yield nothing yet.
    Output Read();

private:
    struct Free {
        void operator()(AVFormatContext* format) const;
        void operator()(AVCodecContext* codec) const;
        void operator()(AVFrame* frame) const;
        void operator()(AVPacket* packet) const;
        void operator()(SwrContext* resampler) const;
        void operator()(SwsContext* scaler) const;
    };
    template <class T>
    using Owned = std::unique_ptr<T, Free>;

    struct Track {
        const AVStream* stream = nullptr;
        Owned<AVCodecContext> codec;
        double nextStart = 0;  ///< stands in for a missing timestamp
    };

    void OpenInput(const std::string& address, std::atomic<bool>& cancelled);
    Track OpenTrack(AVMediaType type);
    std::vector<Owned<AVFrame>> Decode(Track& track, const AVPacket* packet);
    double StartOf(const Track& track, const AVFrame& frame) const;
    VideoFrame ToPicture(const AVFrame& frame);
    VideoSound ToSound(AVFrame& frame);
    void Check(int result) const;

    const VideoLibrary& av = VideoLibrary::Get();
    Owned<AVFormatContext> format;
    Track picture;
    Track sound;
    Owned<SwsContext> scaler;
    Owned<SwrContext> resampler;
};

}  // namespace gb
