#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/Pcm.h"

namespace gb {

class AssetLibrary;
class AssetSource;

/// A sound asset: `Resources::Find<AudioClip>("Audio/SFX/sfx_crash")`.
class AudioClip {
public:
    static constexpr std::string_view EXTENSION = ".wav";
    static std::shared_ptr<AudioClip> Load(AssetLibrary& library, const std::string& path);

    /// Throws, naming the file, when it is missing or broken.
    AudioClip(std::shared_ptr<const AssetSource> source, std::string file);

    double Seconds() const { return seconds; }

    /// Reads the file again if the data was released.
    const Pcm& Data();
    /// Frees the samples. The clip stays playable, and whatever is playing it plays on.
    void ReleaseData() { data.reset(); }

private:
    std::shared_ptr<const AssetSource> source;
    std::string file;
    std::optional<Pcm> data;
    double seconds = 0;
};

}  // namespace gb
