#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Record.h"
#include "engine/core/Signal.h"
#include "engine/flow/Task.h"

namespace gb {

class GDPRPrefab;
class SceneObject;

GB_ENUM(GDPRPopupShowSource, Initialize = 1, ButtonWarning, ButtonSetting);

/// What the player allows.
struct GDPRData {
    GB_FIELDS(affectedArea, analyticsEnabled, supportEnabled, advertisingEnabled, facebookEnabled);

    bool AllowsEverything() const {
        return analyticsEnabled && supportEnabled && advertisingEnabled && facebookEnabled;
    }

    /// The device is where players must be asked.
    bool affectedArea = false;
    bool analyticsEnabled = true;
    bool supportEnabled = true;
    /// Personalised ads.
    bool advertisingEnabled = true;
    bool facebookEnabled = true;
};

/// Knows the player's consent. In Europe it asks at every start until everything is allowed; elsewhere never.
class GDPRManager : public Tracked {
public:
    static constexpr char FORCE_COUNTRY_KEY[] = "DEBUGForceCountryGDPR";

    /// Runs `inOnInitGame` once the consent is known, or cannot be asked for. The panel goes under `parent`.
    void Init(Action inOnInitGame, SceneObject* parent);
    Task<> GetGeolocation(std::string forceCountryCode);
    void Show(GDPRPopupShowSource source, Action onCloseCallback);
    /// Also lets the start-up go on.
    void SaveGDPR(bool analytics, bool support, bool advertising, bool facebook);

    bool IsGDPRPrefabDestroyed() const { return !gdprPrefab; }
    bool IsPrivacyDataAuthorized() const { return data.analyticsEnabled; }

    GDPRData data;

private:
    Handle<GDPRPrefab> gdprPrefab;
    Handle<SceneObject> parentTransform;
    Action onInitGame;
};

}  // namespace gb
