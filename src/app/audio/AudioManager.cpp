/*
 * Gives each music track a looping source of its own in bgmList, while effects share a pool of
 * sources that grows on demand. A music request loads its clip if needed, then starts the one fade
 * routine, which lowers the old track, swaps sources and raises the new one. Effects go through a
 * small clip cache and start at once. Init must run before anything plays, since new sources take
 * their mute state from the settings it reads.
 */
#include "app/audio/AudioManager.h"

#include <algorithm>

#include "app/bundles/AssetBundleManager.h"
#include "app/framework/Orvel.h"
#include "app/save/SaveDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace gb {

namespace {

constexpr char SETTING_KEY[] = "audioSettingKey";
constexpr int FADE_STEPS = 10;

}  // namespace

AudioManager::AudioManager(SaveDataManager& save, SceneObject& host) : save(save), host(&host) {}

void AudioManager::Init() {
    // The settings come first because GetAudioSource reads them for the mute flag. With nothing
    // saved, both switches start on.
    setting = save.GetData<AudioSetting>(SETTING_KEY).value_or(AudioSetting());
    currentBGM = GetAudioSource(GameAudioType::BGM);
}

bool AudioManager::IsAudioEnabled(GameAudioType type) const {
    return type == GameAudioType::BGM ? setting.BGMEnabled : type == GameAudioType::SFX && setting.SFXEnabled;
}

// This reaches the sources that already exist; one made later picks up the switch in
// GetAudioSource.
void AudioManager::SetAudio(bool on, GameAudioType type) {
    if (type == GameAudioType::BGM) {
        setting.BGMEnabled = on;
        for (const auto& [name, source] : bgmList) source->SetMute(!on);
    } else if (type == GameAudioType::SFX) {
        setting.SFXEnabled = on;
        for (const auto& source : sfxList) source->SetMute(!on);
    }
    SaveSetting();
}

void AudioManager::ToggleAudio() {
    // Each switch flips on its own: music on and effects off becomes music off and effects on.
    for (const GameAudioType type : {GameAudioType::BGM, GameAudioType::SFX}) SetAudio(!IsAudioEnabled(type), type);
}

void AudioManager::SaveSetting() {
    save.SetData(SETTING_KEY, setting);
}

Routine AudioManager::PlayBGM(std::string name, std::string path, float fadeStep) {
    // Another request may arrive while this one waits for its clip. If request 4 wakes to find the
    // counter at 5, it gives up and leaves the fade to the newer one.
    const int request = ++musicRequests;
    if (!bgmList.contains(name)) co_await LoadAudio(name, path, GameAudioType::BGM);
    if (request != musicRequests) co_return;
    currentBGMName = name;
    // Two fades at once would both write the volume, so the running one ends first.
    fade.Stop();
    if (bgmList.contains(name)) fade = host->StartRoutine(FadeOutBGM(bgmList.at(name), fadeStep));
}

Routine AudioManager::FadeOutBGM(Handle<AudioSource> next, float step) {
    // Volumes run from 0.9 down to 0, then FadeInBGM climbs from 0.1 to 1. That makes 20 waits, so
    // a step of 0.05 seconds takes about one second in all. The handle is tested again after each
    // wait.
    for (int level = FADE_STEPS - 1; currentBGM && level >= 0; --level) {
        currentBGM->SetVolume(static_cast<float>(level) / FADE_STEPS);
        co_await Seconds(step);
    }
    PlayNewBgm(*next);
    co_await FadeInBGM(step);
}

Routine AudioManager::FadeInBGM(float step) {
    for (int level = 1; level <= FADE_STEPS; ++level) {
        currentBGM->SetVolume(static_cast<float>(level) / FADE_STEPS);
        co_await Seconds(step);
    }
}

void AudioManager::PlayNewBgm(AudioSource& source) {
    // The old source has to stop while currentBGM still points to it.
    StopBGM();
    currentBGM = &source;
    source.SetVolume(0);
    source.Play();
    // The device has its own copy by now.
    UnloadAudio(source.Clip());
}

void AudioManager::StopBGM() {
    if (currentBGM) currentBGM->Stop();
}

void AudioManager::PauseBGM() {
    if (currentBGM) currentBGM->Pause();
}

void AudioManager::ResumeBGM() {
    if (currentBGM) currentBGM->Resume();
}

void AudioManager::PlaySFX(const std::string& name, const std::string& path, float pitch) {
    CachedEffect& effect = CacheEffect(name, path);
    // The stamp is a running count, not a time. Clips preloaded through LoadAudio keep 0 until
    // they are played, so they are the first to be evicted.
    effect.lastUse = ++effectsPlayed;
    AudioSource& source = IdleEffectSource();
    source.SetClip(effect.clip);
    source.SetPitch(pitch);
    source.Play();
}

bool AudioManager::StopSFX(const std::string& name) {
    const auto cached = sfxCache.find(name);
    if (cached == sfxCache.end()) return false;
    // Sources are matched by clip, so overlapping plays of one effect all stop.
    for (const auto& source : sfxList) {
        if (source->Clip() == cached->second.clip) source->Stop();
    }
    return true;
}

AudioManager::CachedEffect& AudioManager::CacheEffect(const std::string& name, const std::string& path) {
    if (const auto cached = sfxCache.find(name); cached != sfxCache.end()) return cached->second;
    // With 15 clips held, a sixteenth name first pushes one out, so the size stays at 15.
    if (sfxCache.size() >= SFX_CACHE_COUNT) {
        const auto oldest =
            std::ranges::min_element(sfxCache, {}, [](const auto& entry) { return entry.second.lastUse; });
        UnloadAudio(oldest->second.clip);
        sfxCache.erase(oldest);
    }
    // A missing clip is stored as null, so its path is not searched again while the entry lasts.
    return sfxCache[name] = {GetAudioClip(path)};
}

AudioSource& AudioManager::IdleEffectSource() {
    for (const auto& source : sfxList) {
        if (!source->IsPlaying()) return *source;
    }
    return *sfxList.emplace_back(GetAudioSource(GameAudioType::SFX));
}

AudioSource* AudioManager::GetAudioSource(GameAudioType type) {
    auto* source = host->Add<AudioSource>();
    source->SetLoop(type == GameAudioType::BGM);
    source->SetMute(!IsAudioEnabled(type));
    return source;
}

Routine AudioManager::LoadAudio(std::string name, std::string path, GameAudioType type) {
    if (type == GameAudioType::SFX) {
        CacheEffect(name, path);
    } else if (name != currentBGMName) {
        co_await GetAudioClipAsync(path);
        // The load overwrites currentBGMClip even with null, so a missing track cannot end up with
        // the previous track's clip.
        if (!currentBGMClip) co_return;
        if (!bgmList.contains(name)) bgmList[name] = GetAudioSource(GameAudioType::BGM);
        bgmList[name]->SetClip(currentBGMClip);
    }
}

AudioManager::ClipRef AudioManager::GetAudioClip(const std::string& name, GameAudioType type) const {
    if (type == GameAudioType::SFX) return sfxCache.contains(name) ? sfxCache.at(name).clip : nullptr;
    return bgmList.contains(name) ? bgmList.at(name)->Clip() : nullptr;
}

AudioManager::ClipRef AudioManager::GetAudioClip(const std::string& path) {
    return Resources::Find<AudioClip>("Audio/" + path);
}

Routine AudioManager::GetAudioClipAsync(std::string path) {
    co_await NextFrame();
    currentBGMClip = GetAudioClip(path);
}

Routine AudioManager::GetAudioClipBundleAsync(std::string fileName, std::string fullPath) {
    co_await Orvel::Asset().LoadBundleAsync(ToLower(fileName), fullPath);
    currentBGMClip = Orvel::Asset().GetAudioClip(ToLower(fileName), fileName);
}

void AudioManager::UnloadAudio(const ClipRef& clip) {
    if (clip) clip->ReleaseData();
}

void AudioManager::UnloadAll() {
    // Left running, the fade could still start its next track after the sources were stopped.
    fade.Stop();
    for (const auto& [name, source] : bgmList) source->Stop();
    for (const auto& source : sfxList) source->Stop();
    bgmList.clear();
    sfxList.clear();
    sfxCache.clear();
    // LoadAudio skips the track whose name is current. With bgmList now empty, a name left here
    // would keep that track from being loaded again.
    currentBGMName.clear();
}

}  // namespace gb
