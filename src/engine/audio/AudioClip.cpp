#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetLibrary.h"

namespace gb {

std::shared_ptr<AudioClip> AudioClip::Load(AssetLibrary& library, const std::string& path) {
    return std::make_shared<AudioClip>(library.Source(), path + std::string(EXTENSION));
}

AudioClip::AudioClip(std::shared_ptr<const AssetSource> source, std::string file)
    : source(std::move(source)), file(std::move(file)) {
    seconds = Data().Seconds();
}

const Pcm& AudioClip::Data() {
    if (!data) data = Pcm::FromWav(source->Read(file), file);
    return *data;
}

}  // namespace gb
