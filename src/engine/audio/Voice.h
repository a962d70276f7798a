#pragma once

#include <deque>

namespace gb {

class AudioDevice;
struct Pcm;

/// One line of sound on a device: it plays what is queued, in order, and falls silent when destroyed.
class Voice {
public:
    explicit Voice(AudioDevice& device);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Configure(float gain, float pitch, bool loop);
    /// Copies the sound. All that one voice queues must have the same rate and channels.
    void Queue(const Pcm& pcm);
    void SetPaused(bool value);

private:
    void DropPlayedBuffers();
    void KeepPlaying();

    AudioDevice& device;
    unsigned source = 0;
    std::deque<unsigned> buffers;
    bool paused = false;
};

}  // namespace gb
