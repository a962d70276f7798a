/*
 * A worker thread decodes into two queues, and the owner takes pictures and sounds out of them.
 * The mutex guards the queues, the playhead and the progress fields. TakeFrame moves the playhead
 * and wakes the worker, which sleeps whenever it is far enough ahead.
 */
#include "engine/video/VideoStream.h"

#include <algorithm>
#include <iterator>

#include "engine/video/VideoDecoder.h"

namespace gb {
namespace {

/// Files store sound up to half a second after the pictures that it goes with.
constexpr double READ_AHEAD_SECONDS = 0.75;

}  // namespace

VideoStream::VideoStream(std::string address) {
    worker = std::thread([this, address = std::move(address)] {
        try {
            Decode(address);
        } catch (const std::exception& failure) {
            // An exception that left the thread would end the program. Unwinding has already
            // released Decode's lock, so this one cannot deadlock.
            const std::scoped_lock lock(mutex);
            error = failure.what();
        }
    });
}

VideoStream::~VideoStream() {
    {
        const std::scoped_lock lock(mutex);
        // Set under the lock, or the worker could check it, miss the notification and sleep on
        // while join waits.
        cancelled = true;
    }
    wake.notify_one();
    worker.join();
}

void VideoStream::Decode(const std::string& address) {
    VideoDecoder decoder(address, cancelled);
    double soundEnd = 0;
    while (!cancelled) {
        // Read without the lock, so that a slow network does not hold up the owner's calls.
        VideoDecoder::Output output = decoder.Read();
        if (!output.sounds.empty()) soundEnd = output.sounds.back().start + output.sounds.back().pcm.Seconds();

        std::unique_lock lock(mutex);
        if (!output.frames.empty()) decodedUntil = std::max(decodedUntil, output.frames.back().end);
        std::ranges::move(output.frames, std::back_inserter(frames));
        std::ranges::move(output.sounds, std::back_inserter(sounds));
        if (output.isLast) {
            if (decodedUntil == 0) throw std::runtime_error("it holds no pictures");
            // Sound may outlast the pictures: with pictures until 10 s and sound until 10.4 s, the
            // length is 10.4 s.
            decodedUntil = std::max(decodedUntil, soundEnd);
            complete = true;
            return;
        }
        // With the playhead at 2 s, it sleeps once pictures reach 2.75 s.
        wake.wait(lock, [this] { return cancelled || decodedUntil < playhead + READ_AHEAD_SECONDS; });
    }
}

std::optional<double> VideoStream::FirstFrameStart() const {
    const std::scoped_lock lock(mutex);
    return frames.empty() ? std::nullopt : std::optional(frames.front().start);
}

double VideoStream::DecodedUntil() const {
    const std::scoped_lock lock(mutex);
    return decodedUntil;
}

bool VideoStream::IsComplete() const {
    const std::scoped_lock lock(mutex);
    return complete;
}

std::optional<std::string> VideoStream::Error() const {
    const std::scoped_lock lock(mutex);
    return error;
}

std::optional<VideoFrame> VideoStream::TakeFrame(double time) {
    const std::scoped_lock lock(mutex);
    playhead = time;
    wake.notify_one();
    std::optional<VideoFrame> latest;
    // Late pictures are skipped. With starts at 1.00, 1.04 and 1.08, a time of 1.05 drops the
    // first, returns the second and keeps the third.
    for (; !frames.empty() && frames.front().start <= time; frames.pop_front()) latest = std::move(frames.front());
    return latest;
}

std::vector<VideoSound> VideoStream::TakeSounds(double time) {
    const std::scoped_lock lock(mutex);
    std::vector<VideoSound> due;
    // Unlike pictures, all the sounds that are due are returned, in order.
    for (; !sounds.empty() && sounds.front().start <= time; sounds.pop_front()) {
        due.push_back(std::move(sounds.front()));
    }
    return due;
}

}  // namespace gb
