#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Record.h"
#include "engine/flow/Routine.h"

namespace gb {

class AudioClip;
class AudioSource;
class SaveDataManager;
class SceneObject;

GB_ENUM(GameAudioType, BGM, SFX);

struct AudioSetting {
    GB_FIELDS(BGMEnabled, SFXEnabled);

    bool BGMEnabled = true;
    bool SFXEnabled = true;
};

/// Plays one track of music at a time, with fades, and any number of effects; keeps the two switches. Paths are
/// below "Audio/". A missing clip is silence.
class AudioManager : public Tracked {
public:
    using ClipRef = std::shared_ptr<AudioClip>;

    /// Beyond this many, the effect played longest ago is unloaded.
    static constexpr size_t SFX_CACHE_COUNT = 15;

    /// The sources live on `host`.
    AudioManager(SaveDataManager& save, SceneObject& host);
    void Init();

    bool IsAudioEnabled(GameAudioType type) const;
    /// Mutes or unmutes at once, and saves.
    void SetAudio(bool on, GameAudioType type);
    void ToggleAudio();
    void SaveSetting();

    /// Always from the track's beginning. The latest request wins.
    Routine PlayBGM(std::string name, std::string path, float fadeStep);
    void StopBGM();
    void PauseBGM();
    void ResumeBGM();

    void PlaySFX(const std::string& name, const std::string& path, float pitch);
    /// False when it is not loaded.
    bool StopSFX(const std::string& name);

    Routine LoadAudio(std::string name, std::string path, GameAudioType type);
    /// Null when it is not loaded.
    ClipRef GetAudioClip(const std::string& name, GameAudioType type) const;
    static ClipRef GetAudioClip(const std::string& path);
    /// Both leave the clip in `currentBGMClip`.
    Routine GetAudioClipAsync(std::string path);
    Routine GetAudioClipBundleAsync(std::string fileName, std::string fullPath);

    static void UnloadAudio(const ClipRef& clip);
    void UnloadAudioBGM() { UnloadAudio(currentBGMClip); }
    void UnloadAll();

    Handle<AudioSource> currentBGM;
    ClipRef currentBGMClip;
    std::string currentBGMName;

private:
    struct CachedEffect {
        ClipRef clip;
        int64_t lastUse = 0;
    };

    CachedEffect& CacheEffect(const std::string& name, const std::string& path);
    AudioSource& IdleEffectSource();
    AudioSource* GetAudioSource(GameAudioType type);
    Routine FadeOutBGM(Handle<AudioSource> next, float step);
    Routine FadeInBGM(float step);
    void PlayNewBgm(AudioSource& source);

    SaveDataManager& save;
    Handle<SceneObject> host;
    AudioSetting setting;
    std::map<std::string, Handle<AudioSource>> bgmList;
    std::vector<Handle<AudioSource>> sfxList;
    std::map<std::string, CachedEffect> sfxCache;
    int64_t effectsPlayed = 0;
    int musicRequests = 0;
    RoutineHandle fade;
};

}  // namespace gb
