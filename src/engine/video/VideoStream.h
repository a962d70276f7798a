#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/video/VideoFrame.h"

namespace gb {

/// Decodes a video on a thread of its own, a little ahead of the playhead. Times are seconds into the video.
class VideoStream {
public:
    explicit VideoStream(std::string address);
    /// Breaks off any wait for the network.
    ~VideoStream();

    /// When the earliest picture not yet taken is due, if one is decoded.
    std::optional<double> FirstFrameStart() const;
    /// How far the playhead can go with what is decoded so far.
    double DecodedUntil() const;
    /// True once there is nothing more to decode; DecodedUntil is then the video's length.
    bool IsComplete() const;
    /// Why decoding broke off, if it did.
    std::optional<std::string> Error() const;

    /// Moves the playhead, and returns the picture for that time unless it was returned before.
    std::optional<VideoFrame> TakeFrame(double time);
    /// The sound that starts by that time and was not returned before.
    std::vector<VideoSound> TakeSounds(double time);

private:
    void Decode(const std::string& address);

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<VideoFrame> frames;
    std::deque<VideoSound> sounds;
    double playhead = 0;
    double decodedUntil = 0;
    bool complete = false;
    std::optional<std::string> error;
    std::atomic<bool> cancelled = false;
    std::thread worker;
};

}  // namespace gb
