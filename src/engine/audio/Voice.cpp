#include "engine/audio/Voice.h"

#include <AL/al.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Pcm.h"

namespace gb {

// A device that has run out of sources leaves `source` at 0, and OpenAL ignores the calls that name it.
Voice::Voice() {
    if (!AudioDevice::Exists()) return;
    device = &AudioDevice::Instance();
    alGenSources(1, &source);
}

Voice::~Voice() {
    if (!device) return;
    alDeleteSources(1, &source);
    for (const ALuint buffer : buffers) alDeleteBuffers(1, &buffer);
}

void Voice::Configure(float gain, float pitch, bool loop) {
    if (!device) return;
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, loop);
}

void Voice::Queue(const Pcm& pcm) {
    if (!device) return;
    DropPlayedBuffers();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(pcm.samples[0])), pcm.sampleRate);
    alSourceQueueBuffers(source, 1, &buffer);
    buffers.push_back(buffer);
    KeepPlaying();
}

void Voice::SetPaused(bool value) {
    if (!device) return;
    paused = value;
    if (paused) {
        alSourcePause(source);
    } else {
        DropPlayedBuffers();
        KeepPlaying();
    }
}

// A source that ran dry starts again from its first buffer, so those already heard must go first.
void Voice::DropPlayedBuffers() {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
        std::erase(buffers, buffer);
    }
}

void Voice::KeepPlaying() {
    ALint state = AL_PLAYING;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (!paused && !buffers.empty() && state != AL_PLAYING) alSourcePlay(source);
}

}  // namespace gb
