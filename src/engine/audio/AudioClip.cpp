#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetLibrary.h"

namespace gb {

std::shared_ptr<AudioClip> AudioClip::Load(AssetLibrary& library, const std::string& path) {
    return std::make_shared<AudioClip>(library.Source(), path + std::string(EXTENSION));
}

AudioClip::AudioClip(std::shared_ptr<const AssetSource> source, std::string file)
    : source(std::move(source)), file(std::move(file)) {
    // The samples wait until the clip is first played: a game without a sound device never needs them.
    seconds = Pcm::WavSeconds(this->source->Read(this->file), this->file);
}

const Pcm& AudioClip::Data() {
    if (!data) data = Pcm::FromWav(source->Read(file), file);
    return *data;
}

}  // namespace gb
