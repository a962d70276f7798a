#pragma once

#include "app/audio/Sounds.h"
#include "engine/core/Handle.h"

namespace gb {

class Main;

/// The game's music and effects by name, played through the AudioManager.
class SoundManager {
public:
    void Init(Main& inMain);

    /// `fadeStep` is the seconds between the ten steps of a fade; 0 is a frame.
    void PlayBGM(BGM track, float fadeStep = 0);
    void StopAndPlayBGM(BGM track, float fadeStep = 0);
    void ResetBGM() { StopAndPlayBGM(currentBGM); }

    void PlaySFX(SFX effect, float pitch = 1);
    /// Restarts it rather than laying a second one over it.
    void StopAndPlaySFX(SFX effect, float pitch = 1);

    /// The one last asked for.
    BGM currentBGM = BGM::MainMenu;

private:
    Handle<Main> main;
};

}  // namespace gb
