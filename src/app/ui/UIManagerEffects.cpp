/*
 * Shows three short-lived effects: floating texts, flying reward icons and numbers that count up
 * or down. Floating texts come from pools filled once and reused in a ring, so
 * FillFloatingTextPools has to run before the first text is shown. Reward icons come from a pool
 * that grows when no icon is idle. The icon flights and the number ticker are routines that run
 * over several frames, so they keep their own copies of what they need.
 */
#include <cmath>

#include "app/ui/FloatingText.h"
#include "app/ui/UIManager.h"
#include "app/util/NumberText.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "garage/rewards/RewardFlight.h"
#include "garage/rewards/RewardParticle.h"

namespace gb {

void UIManager::FillFloatingTextPools() {
    const auto fill = [this](FloatingTextPool& pool, const Template& prefab) {
        for (Handle<FloatingText>& text : pool.texts) {
            text = prefab.Instantiate<FloatingText>(containerFloatingTextBottom);
            text->Init(*this);
        }
    };
    fill(floatingTextUiPool, *floatingTextUiPrefab);
    fill(floatingTextGameplayPool, *floatingTextGameplayPrefab);
}

FloatingText& UIManager::TakeFloatingText(FloatingTextPool& pool, const std::string& text) {
    FloatingText& floating = *pool.texts[pool.next];
    // Goes round the ring: with three slots the order is 0, 1, 2, 0. The oldest text is taken over
    // even if it is still rising. The pool must have at least one slot, or this divides by zero.
    pool.next = (pool.next + 1) % pool.texts.size();
    floating.text->text = text;
    floating.Object()->SetParent(containerFloatingTextTop);
    // Puts a new text beneath those already shown, as later siblings lie on top.
    floating.Object()->SetAsFirstSibling();
    return floating;
}

void UIManager::ShowFloatingText(const std::string& text, Vec2 pos, RectTransform* reference, float riseAmount,
                                 int fontSize, float delay) {
    TakeFloatingText(floatingTextUiPool, text).StartTween(pos, reference, riseAmount, fontSize, delay);
}

void UIManager::ShowFloatingTextGameplay(const std::string& text, Vec3 pos, SceneObject* reference, float riseAmount,
                                         int fontSize, float delay) {
    TakeFloatingText(floatingTextGameplayPool, text).StartTween(pos, reference, riseAmount, fontSize, delay);
}

void UIManager::ShowFloatingTextGameplay(const std::string& text, Color textColor, Vec3 pos, SceneObject* reference,
                                         float riseAmount, int fontSize, float delay) {
    FloatingText& floating = TakeFloatingText(floatingTextGameplayPool, text);
    floating.text->color = textColor;
    floating.StartTween(pos, reference, riseAmount, fontSize, delay);
}

RewardParticle& UIManager::InstantiateRewardParticle() {
    auto* particle = rewardParticlePrefab->Instantiate<RewardParticle>(containerRewardParticle);
    particle->Initialize(*gameManager);
    return *rewardParticlePool.emplace_back(particle);
}

void UIManager::ShowHUDRewardParticle(const RewardFlight& flight) {
    StartRoutine(AnimateHUDRewardParticle(flight));
}

// Takes the flight by value, since the routine outlives the call that started it and a reference
// would dangle after the first wait.
Routine UIManager::AnimateHUDRewardParticle(RewardFlight flight) {
    for (int i = 0; i < flight.amount; ++i) {
        // An icon can be reused within the same flight once it has landed, so the pool grows only
        // to the largest number in the air at once.
        const auto idle =
            std::ranges::find_if_not(rewardParticlePool, [](const auto& icon) { return icon->IsAnimating(); });
        (idle != rewardParticlePool.end() ? **idle : InstantiateRewardParticle()).AnimateParticle(flight);
        co_await Seconds(0.05f);
    }
    // Waits for the last icon to land. An amount of 0 launches nothing, yet onFinish still runs
    // after this wait.
    co_await Seconds(RewardParticle::FLIGHT_SECONDS);
    if (flight.onFinish) flight.onFinish();
}

Routine UIManager::NumberTicker(Handle<Text> numberDisplay, int startVal, int targetVal, float duration) {
    // Subtracts as double, because the distance between two distant int values can overflow int.
    const double distance = static_cast<double>(targetVal) - startVal;
    // The handle is tested again after each frame, as the display may be destroyed meanwhile. From
    // 100 to 200 in 2 seconds, the text at 0.5 seconds is 125.
    for (float elapsed = 0; distance != 0 && elapsed < duration && numberDisplay; elapsed += Time::Delta()) {
        numberDisplay->text = Util::CurrencyToString(std::floor(startVal + elapsed / duration * distance));
        co_await EndOfFrame();
    }
    // Writes the exact target, which the loop stops short of. Equal values or a duration of 0 come
    // straight here.
    if (numberDisplay) numberDisplay->text = Util::CurrencyToString(targetVal);
}

}  // namespace gb
