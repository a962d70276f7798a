#pragma once

#include "app/audio/Sounds.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "garage/inventory/Reward.h"

namespace gb {

struct PartsDB;

/// A string of reward icons, for UIManager::ShowHUDRewardParticle. Positions are screen pixels.
struct RewardFlight {
    /// For a single icon that is worth a good look.
    static constexpr Vec3 LARGE{1.5f, 2, 1.5f};

    RewardType type = RewardType::ScrapMaterials;
    int amount = 1;
    Vec3 startPos{0};
    Vec3 endPos{0};
    SFX rewardSfx = SFX::reward;
    /// At the start, the peak and the end.
    Vec3 scales{0.8f, 1.5f, 0.6f};
    /// For parts and blueprints.
    const PartsDB* partsReward = nullptr;
    /// As each icon lands, and after the last (also when there is none). Both may be empty, and may outlive a screen.
    Action onParticleFinishAnimate;
    Action onFinish;
};

}  // namespace gb
