#pragma once

#include <deque>

#include "engine/core/Handle.h"

namespace gb {

class AudioDevice;
struct Pcm;

/// One line of sound on the device: it plays what is queued, in order, and falls silent when destroyed.
class Voice {
public:
    /// On the device of the moment. Without one, or once it is gone, the voice does nothing.
    Voice();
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

    Handle<AudioDevice> device;
    unsigned source = 0;
    std::deque<unsigned> buffers;
    bool paused = false;
};

}  // namespace gb
