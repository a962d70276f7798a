/*
 * Turns enum values into clip names and paths and hands them to the AudioManager. Init must come
 * first, because the music routines are started on main.
 */
#include "app/audio/SoundManager.h"

#include <array>

#include "app/Main.h"
#include "app/audio/AudioManager.h"
#include "app/framework/Orvel.h"

namespace gb {

namespace {

constexpr char BGM_PATH[] = "BGM/";
constexpr char SFX_PATH[] = "SFX/";
/// By BGM.
constexpr std::array BGM_CLIPS{"bgm_menu", "bgm_battle", "bgm_battle_fast", "bgm_BattleFTUE", "bgm_result"};

// SFX::win becomes "sfx_win", which PlaySFX looks for at "SFX/sfx_win".
std::string ClipName(SFX effect) {
    return "sfx_" + EnumName(effect);
}

}  // namespace

void SoundManager::Init(Main& inMain) {
    main = &inMain;
}

void SoundManager::PlayBGM(BGM track, float fadeStep) {
    const auto index = static_cast<size_t>(track);
    // A value past the table is ignored, and currentBGM keeps the earlier track.
    if (index >= BGM_CLIPS.size()) return;
    currentBGM = track;
    const std::string name = BGM_CLIPS[index];
    main->StartRoutine(Orvel::Audio().PlayBGM(name, BGM_PATH + name, fadeStep));
}

void SoundManager::StopAndPlayBGM(BGM track, float fadeStep) {
    // The old track falls silent at once, but the fade-out still goes through its ten steps before
    // the new one starts.
    Orvel::Audio().StopBGM();
    PlayBGM(track, fadeStep);
}

void SoundManager::PlaySFX(SFX effect, float pitch) {
    const std::string name = ClipName(effect);
    Orvel::Audio().PlaySFX(name, SFX_PATH + name, pitch);
}

void SoundManager::StopAndPlaySFX(SFX effect, float pitch) {
    Orvel::Audio().StopSFX(ClipName(effect));
    PlaySFX(effect, pitch);
}

}  // namespace gb
