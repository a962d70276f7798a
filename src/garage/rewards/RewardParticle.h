#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace gb {

class GameManager;
class Image;
struct RewardFlight;

/// One flying reward icon, of the UIManager's pool.
class RewardParticle : public Component {
public:
    static constexpr bool IS_RECTANGULAR = true;
    static constexpr float FLIGHT_SECONDS = 0.8f;
    GB_FIELDS(particleImage, scatterRange, endPosScatter);

    void Initialize(GameManager& inGameManager);
    void AnimateParticle(const RewardFlight& flight);
    bool IsAnimating() const { return isAnimating; }

    /// Pixels to the left or right, of the path's middle and of its end.
    float scatterRange = 100;
    float endPosScatter = 20;

private:
    void Land(const Action& onParticleEnd);

    Handle<Image> particleImage;

    Handle<GameManager> gameManager;
    Vec3 startPosition{0};
    bool isAnimating = false;
};

}  // namespace gb
