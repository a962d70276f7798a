/*
 * Settles the player's consent before the game goes on. Init loads the stored choices and either
 * continues at once or looks up the region first. Where players must be asked, the panel opens and
 * its closing calls SaveGDPR; elsewhere the current choices are saved unasked. SaveGDPR stores the
 * data and then runs onInitGame.
 */
#include "services/consent/GDPRManager.h"

#include "app/assets/PrefabManager.h"
#include "app/config/Parameter.h"
#include "app/framework/Orvel.h"
#include "app/save/SaveDataManager.h"
#include "online/queries/OnlineManager.h"
#include "services/consent/GDPRPrefab.h"

namespace gb {

namespace {

constexpr char GDPR_KEY[] = "GDPRKey";
constexpr int MAX_TRIES = 3;

}  // namespace

void GDPRManager::Init(Action inOnInitGame, SceneObject* parent) {
    onInitGame = std::move(inOnInitGame);
    parentTransform = parent;
    const std::optional<GDPRData> stored = Orvel::Save().GetData<GDPRData>(GDPR_KEY);
    data = stored.value_or(GDPRData());
    // Nothing stored leads to a lookup, and so does a stored European player with one choice off.
    // A player stored as outside the area goes on at once, whatever the choices are.
    if (!stored || (data.affectedArea && !data.AllowsEverything())) {
        GetGeolocation(Orvel::Save().GetString(FORCE_COUNTRY_KEY));
    } else {
        onInitGame();
    }
}

Task<> GDPRManager::GetGeolocation(std::string forceCountryCode) {
    for (int tries = 0; tries < MAX_TRIES; ++tries) {
        const auto place = co_await Orvel::Online().ServerGetGeolocation(forceCountryCode);
        // A failed request uses up one try and the next follows without a pause. The first answer
        // ends the coroutine.
        if (!place) continue;
        data.affectedArea = place->region == "Europe";
        if (data.affectedArea) {
            // Needs no close callback, because closing the panel saves, and saving runs
            // onInitGame.
            Show(GDPRPopupShowSource::Initialize, Parameter::EMPTY_ACTION);
        } else {
            SaveGDPR(data.analyticsEnabled, data.supportEnabled, data.advertisingEnabled, data.facebookEnabled);
        }
        co_return;
    }
    // Nothing is stored, so the next start asks again.
    onInitGame();
}

void GDPRManager::Show(GDPRPopupShowSource source, Action onCloseCallback) {
    // The clone is kept for later calls, and made anew only when the handle is empty.
    if (!gdprPrefab)
        gdprPrefab = Orvel::Prefab().GetClone("__Plugin/GDPR/PanelGDPR", parentTransform)->Get<GDPRPrefab>();
    gdprPrefab->Show(std::move(onCloseCallback), source);
}

void GDPRManager::SaveGDPR(bool analytics, bool support, bool advertising, bool facebook) {
    // Filled by position, so the order must match the fields of GDPRData. The area is carried
    // over, since callers pass only the four choices.
    data = {data.affectedArea, analytics, support, advertising, facebook};
    Orvel::Save().SetData(GDPR_KEY, data);
    onInitGame();
}

}  // namespace gb
