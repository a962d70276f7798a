/*
 * Flies one reward icon from a scattered start to its target and then frees it for another flight.
 * AnimateParticle marks the icon busy and starts the fades, the scaling and the path, which run
 * side by side over FLIGHT_SECONDS. The end of the path calls Land, which hides the icon, clears
 * the busy mark and reports back. Initialize must come first, as a flight needs the managers it
 * stores.
 */
#include "garage/rewards/RewardParticle.h"

#include "app/GameManager.h"
#include "app/assets/AssetManager.h"
#include "app/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/flow/Tween.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "garage/rewards/RewardFlight.h"

namespace gb {

GB_COMPONENT(RewardParticle);

namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr float SWELL_SECONDS = 0.3f;

// The full distance to the left or right, never something in between.
Vec3 EitherSide(float distance) {
    return {Random::Range(0, 2) == 0 ? distance : -distance, 0, 0};
}

}  // namespace

void RewardParticle::Initialize(GameManager& inGameManager) {
    gameManager = &inGameManager;
    particleImage->Object()->SetActive(false);
}

void RewardParticle::AnimateParticle(const RewardFlight& flight) {
    isAnimating = true;
    // Up to about 50 pixels off on both axes, so that the icons of one string do not all start on
    // one spot.
    startPosition = flight.startPos + Vec3{Random::Range(-50.0f, 51.0f), Random::Range(-50.0f, 51.0f), 0};
    Object()->SetPosition(startPosition);
    // Fades left over from an earlier flight would fight with the new ones over the alpha.
    Tween::KillAll(particleImage);
    particleImage->sprite = gameManager->asset->GetRewardParticleSprite(flight.type, flight.partsReward);
    particleImage->Object()->SetActive(true);
    particleImage->SetAlpha(0);
    Tween::Fade(particleImage, 1, FADE_SECONDS);
    // Starts after 0.8 - 0.2 = 0.6 seconds, so that the icon is gone just as it arrives.
    Tween::Fade(particleImage, 0, FADE_SECONDS).SetDelay(FLIGHT_SECONDS - FADE_SECONDS).SetUnscaled();

    const auto scale = [&](int stage) { return Vec3(flight.scales[stage], flight.scales[stage], 1); };
    Object()->SetLocalScale(scale(0));
    // Swelling takes 0.3 seconds and shrinking the other 0.5, so the scaling ends with the path.
    // The sound plays at the peak between them.
    Tween::Sequence(this)
        .Append(Tween::Scale(Object(), scale(1), SWELL_SECONDS))
        .AppendCallback([this, sound = flight.rewardSfx] { gameManager->soundManager->PlaySFX(sound); })
        .Append(Tween::Scale(Object(), scale(2), FLIGHT_SECONDS - SWELL_SECONDS));

    // From x 100 to x 500 the middle is 300, which a scatter of 100 moves to 200 or 400, so the
    // path bends to one side.
    const Vec3 middle = (startPosition + flight.endPos) / 2.0f + EitherSide(scatterRange);
    // The callback is copied, since `flight` is only a reference and need not last until the
    // landing.
    Tween::Path(Object(), {middle, flight.endPos + EitherSide(endPosScatter)}, FLIGHT_SECONDS)
        .SetEase(Ease::InOutQuad)
        .OnComplete(this, [this, onEnd = flight.onParticleFinishAnimate] { Land(onEnd); });
}

// The icon is hidden and free before the callback runs, so whatever that starts finds it ready for
// use.
void RewardParticle::Land(const Action& onParticleEnd) {
    Object()->SetPosition(startPosition);
    particleImage->Object()->SetActive(false);
    isAnimating = false;
    if (onParticleEnd) onParticleEnd();
}

}  // namespace gb
