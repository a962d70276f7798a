/*
 * Opens an OpenAL device with its context and keeps both for the object's lifetime. Open and
 * OpenLoopback differ in the device and attributes they ask for; both pass the pair to Adopt,
 * which builds an AudioDevice only from a complete one. The constructor makes the context current,
 * and the destructor takes everything down in reverse order.
 */
#include "engine/audio/AudioDevice.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/Log.h"

namespace gb {
namespace {

/// The system's sound libraries print a page of complaints while they search a machine that has no sound card.
class MutedStderr {
public:
    // Keeps a second descriptor for the real stderr to restore later. When stderr is closed this
    // gives -1, and the destructor leaves things alone too. The redirection holds for the whole
    // process, so other threads are muted as well.
    MutedStderr() : original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        if (original < 0) return;
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    // A copy would restore and close the same descriptor a second time.
    MutedStderr(const MutedStderr&) = delete;
    ~MutedStderr() {
        if (original < 0) return;
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original;
};

}  // namespace

// A plain pair that closes nothing itself, so it can be copied; Adopt or the destructor of
// AudioDevice does the closing.
struct AudioDevice::Handles {
    Handles(ALCdevice* device, const ALCint* attributes)
        : device(device), context(device ? alcCreateContext(device, attributes) : nullptr) {}

    ALCdevice* device;
    ALCcontext* context;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    // Dozens of effects can sound at once; the limiter keeps their sum from clipping.
    constexpr ALCint ATTRIBUTES[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    std::unique_ptr<AudioDevice> opened;
    {
        // The inner scope ends before the log line below, which might otherwise be muted too.
        const MutedStderr muted;
        opened = Adopt({alcOpenDevice(nullptr), ATTRIBUTES});
    }
    if (!opened) Log::Info("No sound device was found; the game is silent.");
    return opened;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    constexpr ALCint ATTRIBUTES[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_MONO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     LOOPBACK_SAMPLE_RATE,
                                     0};
    const MutedStderr muted;
    return Adopt({alcLoopbackOpenDeviceSOFT(nullptr), ATTRIBUTES});
}

// A device whose context could not be made is closed here, since no AudioDevice will exist to do
// it.
std::unique_ptr<AudioDevice> AudioDevice::Adopt(const Handles& opened) {
    if (opened.context) return std::unique_ptr<AudioDevice>(new AudioDevice(opened));
    if (opened.device) alcCloseDevice(opened.device);
    return nullptr;
}

AudioDevice::AudioDevice(const Handles& opened) : al(std::make_unique<Handles>(opened)) {
    alcMakeContextCurrent(al->context);
}

AudioDevice::~AudioDevice() {
    // The order matters: a context should not be current when it is destroyed, and OpenAL refuses
    // to close a device that still has contexts.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(al->context);
    alcCloseDevice(al->device);
}

std::vector<float> AudioDevice::Render(double seconds) {
    std::vector<float> samples(std::lround(seconds * LOOPBACK_SAMPLE_RATE));
    // The count is in frames. It equals the number of floats only because the loopback format is
    // mono: 0.5 seconds give 24000 of each.
    alcRenderSamplesSOFT(al->device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

void AudioDevice::SetPaused(bool pause) {
    pause ? alcDevicePauseSOFT(al->device) : alcDeviceResumeSOFT(al->device);
}

}  // namespace gb
