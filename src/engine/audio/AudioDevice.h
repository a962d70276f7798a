#pragma once

#include <memory>
#include <vector>

namespace gb {

/// Where sound goes. It is write-only: nothing in the game may depend on it. It must outlive its voices.
class AudioDevice {
public:
    static constexpr int LOOPBACK_SAMPLE_RATE = 48000;

    /// The machine's default output, or null when it has none.
    static std::unique_ptr<AudioDevice> Open();
    /// An output that sounds nowhere and advances only through Render, for tests. Null when unavailable.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Mixes the next stretch of a loopback device's sound, in mono.
    std::vector<float> Render(double seconds);
    /// Directs the OpenAL calls that follow to this device.
    void MakeCurrent();

private:
    struct Handles;

    explicit AudioDevice(const Handles& opened);
    static std::unique_ptr<AudioDevice> Adopt(const Handles& opened);

    std::unique_ptr<Handles> al;
};

}  // namespace gb
