#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Singleton.h"

namespace gb {

/// Where sound goes. The host owns it; sounds started while there is none are silent and behave the same.
class AudioDevice : public Singleton<AudioDevice>, public Tracked {
public:
    static constexpr int LOOPBACK_SAMPLE_RATE = 48000;

    /// The machine's default output, or null when it has none.
    static std::unique_ptr<AudioDevice> Open();
    /// An output that sounds nowhere and advances only through Render, for tests. Null when unavailable.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    ~AudioDevice() override;

    /// Mixes the next stretch of a loopback device's sound, in mono.
    std::vector<float> Render(double seconds);
    /// Holds all sound where it is, for as long as the game is in the background.
    void SetPaused(bool pause);

private:
    struct Handles;

    explicit AudioDevice(const Handles& opened);
    static std::unique_ptr<AudioDevice> Adopt(const Handles& opened);

    std::unique_ptr<Handles> al;
};

}  // namespace gb
