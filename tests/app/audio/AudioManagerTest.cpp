/*
 * Checks which sound clips stay loaded, when audio sources are reused, which music request wins
 * and how the switches are kept. Tests play through the helpers of the fixture and mostly judge by
 * Heard, which looks at the sources on the host object. The save works on preferences in a
 * temporary folder, so no stored switch leaks from one test into another.
 */
#include "app/audio/AudioManager.h"

#include "app/audio/Sounds.h"
#include "app/save/SaveDataManager.h"
#include "engine/assets/Preferences.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace gb {

namespace {

using testing::ElementsAre;

class Audio : public EngineTest {
protected:
    Audio() { audio.Init(); }

    static std::string Clip(int effect) { return "sfx_" + EnumName(static_cast<SFX>(effect)); }
    void Play(int effect) { audio.PlaySFX(Clip(effect), "SFX/" + Clip(effect), 1); }
    bool IsLoaded(int effect) { return audio.GetAudioClip(Clip(effect), GameAudioType::SFX) != nullptr; }
    void PlayMusic(const std::string& name) { audio.PlayBGM(name, "BGM/" + name, 0).Start(); }

    std::vector<AudioSource*> Heard() const {
        std::vector<AudioSource*> sources = host->GetAllInChildren<AudioSource>();
        // A muted source may go on playing, so both states are checked to leave what a player
        // would hear.
        std::erase_if(sources, [](AudioSource* source) { return !source->IsPlaying() || source->IsMuted(); });
        return sources;
    }

    TemporaryFolder folder;
    Preferences preferences{folder.Path() / "preferences.db"};
    SaveDataManager save;
    SceneObject* host = SceneObject::Create("Host");
    // Declared last because it is built from the save and the host.
    AudioManager audio{save, *host};
};

TEST_F(Audio, EveryEffectHasItsClip) {
    // The list comes from the enum itself, so a new effect without a clip fails here.
    for (const EnumMember& effect : EnumMembers<SFX>()) {
        Play(effect.value);
        EXPECT_TRUE(IsLoaded(effect.value)) << effect.name;
    }
}

TEST_F(Audio, TheEffectPlayedLongestAgoIsUnloaded) {
    for (int effect = 0; effect < 15; ++effect) Play(effect);
    // Effects 0 to 14 fill the cache. Playing 0 again makes 1 the oldest, so effect 15 pushes out
    // 1 and not 0.
    Play(0);
    Play(15);
    EXPECT_TRUE(IsLoaded(0));
    EXPECT_FALSE(IsLoaded(1));
    EXPECT_TRUE(IsLoaded(2));
}

TEST_F(Audio, SourcesAreAddedOnlyWhenAllAreBusy) {
    Play(0);
    Play(0);
    const std::vector<AudioSource*> both = Heard();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_TRUE(audio.StopSFX(Clip(0)));
    // The stop freed both sources, as both played this clip. The next effect takes the first of
    // them and adds no third.
    Play(1);
    EXPECT_THAT(Heard(), ElementsAre(both[0]));
}

TEST_F(Audio, TheLatestMusicRequestWinsEvenOverOneThatIsLoading) {
    PlayMusic("bgm_menu");
    Run(1);
    PlayMusic("bgm_battle");
    PlayMusic("bgm_menu");
    Frames(5);
    // Five frames after the switch the music is still fading, so it cannot be at full volume yet.
    EXPECT_LT(audio.currentBGM->Volume(), 0.6f);
    Run(1);
    ASSERT_EQ(Heard().size(), 1u);
    EXPECT_EQ(Heard()[0]->Clip(), audio.GetAudioClip("BGM/bgm_menu"));
    EXPECT_EQ(Heard()[0]->Volume(), 1);
}

TEST_F(Audio, ASwitchMutesAtOnceAndIsRemembered) {
    PlayMusic("bgm_menu");
    Run(1);
    Play(0);
    EXPECT_FALSE(save.HasKey("audioSettingKey"));
    audio.SetAudio(false, GameAudioType::SFX);
    Play(1);
    EXPECT_THAT(Heard(), ElementsAre(audio.currentBGM.Get()));
    // The toggle flips each switch by itself: the music falls silent and the effects return. The
    // two sources heard are effects 0 and 1, though 1 was started while muted.
    audio.ToggleAudio();
    EXPECT_EQ(Heard().size(), 2u);

    // A second manager on the same save shows what was stored, as a new run would find it.
    AudioManager nextRun(save, *host);
    nextRun.Init();
    EXPECT_FALSE(nextRun.IsAudioEnabled(GameAudioType::BGM));
    EXPECT_TRUE(nextRun.IsAudioEnabled(GameAudioType::SFX));
}

}  // namespace

}  // namespace gb
