/*
 * Checks rewarded videos when an ad goes stale, fails to load or lacks consent, by the callbacks
 * heard and the requests in the journal.
 */
#include "app/audio/AudioManager.h"
#include "app/audio/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsHandler.h"

namespace gb {
namespace {

struct Ads : ServicesTest {
    // Served before the game boots, as a start is when the configuration is taken up.
    Ads() { ServeConfig(test, "onlineConfig", R"({"adsConfig": {"watchVideoEnabled": true}})"); }

    void ShowVideo() {
        Support().adsHandler->ShowRewardedVideo(
            "test", [&] { heard += "shown "; }, [&] { heard += "paid "; }, [&] { heard += "closed"; });
    }

    std::string heard;
};

TEST_F(Ads, AnAdThatHasGoneStaleLeavesTheMusicPlayingAndIsReplaced) {
    BootToLevels();
    Game().soundManager->PlayBGM(BGM::MainMenu);
    test.Wait(2);
    ASSERT_TRUE(Support().adsHandler->IsAdsAvailable(AdsType::RewardedVideo));
    // Jumps two hours ahead at once, so the loaded ad is too old before the game can replace it.
    test.clock.Advance(2 * 3600);
    ShowVideo();
    EXPECT_TRUE(Orvel::Audio().currentBGM->IsPlaying());
    EXPECT_FALSE(Support().HasAnyProcess());
    test.Wait(2);
    EXPECT_EQ(heard, "");

    ShowVideo();
    test.Wait(1);
    EXPECT_EQ(heard, "shown ");
}

TEST_F(Ads, ALoadThatKeepsFailingIsTriedEveryHalfMinute) {
    Settings().houseAdsAvailable = false;
    BootToLevels();
    // Covers the half-minute tries at about 30 and 60 seconds, which with the two early ones makes
    // four.
    test.Wait(65);
    EXPECT_EQ(Events("ads", "request").size(), 4u) << "the first, one more at once, and two by the clock";
    ShowVideo();
    EXPECT_EQ(heard, "");
    // With skipping on, the callbacks all come at once and no ad is needed.
    Support().adsHandler->ToggleSkipVideo();
    ShowVideo();
    EXPECT_EQ(heard, "shown paid closed");
}

TEST_F(Ads, TheNetworkIsToldOfRefusedConsent) {
    test.PrepareGame();
    // Stored before the boot, so the refusal is known when the first ad is requested.
    Stored().SetString("GDPRKey", R"({"advertisingEnabled": false})");
    Boot();
    EXPECT_EQ(Events("ads", "request").at(0).at("personalised"), false);
}

}  // namespace
}  // namespace gb
