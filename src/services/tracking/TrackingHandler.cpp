/*
 * Runs the analytics session: loads or creates the record, counts play time, and sends the events
 * for a session's start, end and resumption. Init fills the event slots and the record, which
 * InitTracking and the sending methods then use. Values for an event are written into its slot's
 * payload just before it is sent. Support screens are opened from here too, with data gathered by
 * ShareHandler.
 */
#include "services/tracking/TrackingHandler.h"

#include <algorithm>

#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/framework/Orvel.h"
#include "app/native/NativeWrapper.h"
#include "app/save/SaveDataManager.h"
#include "online/queries/OnlineHandler.h"
#include "services/config/FirebaseManager.h"
#include "services/share/ShareHandler.h"
#include "services/tracking/TrackingManager.h"

namespace gb {

namespace {

constexpr int TICK_SECONDS = 5;
constexpr int64_t SESSION_GAP_MILLISECONDS = 30 * 60 * 1000;
constexpr int64_t SECONDS_A_DAY = 86400;
constexpr std::array<int64_t, 7> RETENTION_DAYS{1, 3, 7, 14, 30, 60, 90};

}  // namespace

void TrackingHandler::Init(Main& inMain) {
    main = &inMain;
    gameSupport = inMain.gameSupport.get();
    InitSlots();
    // A stored record means a returning install; otherwise a new one is stamped with the current
    // version and time.
    if (auto stored = Orvel::Save().GetData<TrackingData>(Parameter::TRACKINGDATA_KEY)) {
        trackingData = std::move(*stored);
    } else {
        trackingData.Init(gameSupport->nativeWrapper->GetBundleAppVersion());
    }
    trackingData.GenerateNewSessionID();
    trackingData.SetStartTime();
}

void TrackingHandler::InitTracking() {
    // The callbacks capture this handler, so it must live as long as the tracking service may call
    // them.
    Orvel::Tracking().Init(
        [this](const AttributionData& attribution) { OnReceivedAttributionData(attribution); },
        [this] { gameSupport->nativeWrapper->ShowAlert("Support", "New Message From Support Team"); },
        Parameter::EMPTY_ACTION);
    userProperties.Init(*gameSupport->nativeWrapper, trackingData);
}

void TrackingHandler::OnReceivedAttributionData(const AttributionData& attribution) {
    trackingData.attribution = attribution;
    // Saves at once, so the attribution does not depend on a later save.
    main->Save();
    if (attribution.name != "Organic")
        gameSupport->onlineHandler->ServerAddReferral(attribution.label, attribution.adId);
}

void TrackingHandler::Update(float dtSec) {
    dtBuff += dtSec;
    if (dtBuff < TICK_SECONDS) return;
    // Dropping the remainder loses no play time, because a tick is measured by the clock: from 100
    // to 106 it adds 6 seconds. The first tick has no earlier reading and counts as 5.
    dtBuff = 0;
    const int64_t now = TrackingData::GetCurrentTime();
    const int tick = lastRecordedTime == 0 ? TICK_SECONDS : static_cast<int>(now - lastRecordedTime);
    lastRecordedTime = now;
    trackingData.playTimeActiveInSeconds += tick;
    trackingData.playTimeTotalInSeconds += tick;
    playTimeSessionInSeconds += tick;
}

void TrackingHandler::TrackSessionBegin(bool fromNotif) {
    TrackingItem& item = BasicItem(TrackingType::SessionBegin);
    item.payload["push_notif_enter"] = FormatOne(fromNotif);
    TrackGeneric(item);
    TrackRetention();
}

void TrackingHandler::TrackRetention() {
    // Whole 24-hour periods since the install, not calendar days: 47 hours give 1, and 72 hours
    // give 3.
    const int64_t days = (TrackingData::GetCurrentTime() - trackingData.installTime) / SECONDS_A_DAY;
    if (std::ranges::count(RETENTION_DAYS, days) == 0) return;
    // Dereferenced without a check, so InitSlots must have filled this slot.
    const TrackingItem& item = *GetTrackingItem(TrackingType::Retained);
    TrackAdjustEvent(item);
    Orvel::Tracking().TrackFacebookEvent(Format("retained_{0}_day", days), item.payload);
}

void TrackingHandler::TrackSessionEnd() {
    // Raised before it is sent, so the first session end carries 1.
    ++trackingData.sessionEndOrder;
    // The stored flag limits this event to one per install. The minutes are fixed here, before the
    // event is built: 90 active seconds become 1.5.
    if (!trackingData.sentFirstSession) {
        trackingData.playTimeFirstSessionInMinutes = trackingData.playTimeActiveInSeconds / 60.0;
        TrackGeneric(BasicItem(TrackingType::FirstSession));
        trackingData.sentFirstSession = true;
    }
    TrackGeneric(BasicItem(TrackingType::PlayTimeActive));

    TrackingItem& item = BasicItem(TrackingType::SessionEnd);
    item.payload["playtime_session_end"] = FormatOne(playTimeSessionInSeconds);
    item.payload["session_end_order"] = FormatOne(trackingData.sessionEndOrder);
    TrackGeneric(item);
    UpdateUserProperties();
}

void TrackingHandler::OnResume(int64_t now) {
    trackingData.SetStartTime();
    // Both times must be in milliseconds. The comparison is strict, so a pause of exactly 30
    // minutes keeps the session.
    if (now - trackingData.pauseTimestamp > SESSION_GAP_MILLISECONDS) trackingData.GenerateNewSessionID();
    TrackGameStarted();
}

void TrackingHandler::UpdateUserProperties() {
    // Refreshed first, since both sends below read the same data.
    userProperties.UpdateProperties();
    TrackFirebaseAndKafka("user_properties", userProperties.data);
    Orvel::Firebase().UserUpdate(userProperties.data);
}

void TrackingHandler::UpdateHelpshiftMetaData(const TextMap& configMap) {
    Orvel::Tracking().UpdateHelpshiftMetaData(configMap, false);
}

void TrackingHandler::ShowFAQs() {
    // Refreshes the map before it is passed on, so support sees the player's current state.
    gameSupport->shareHandler->UpdateHelpshiftMetaData();
    Orvel::Tracking().ShowFAQs(gameSupport->shareHandler->customMetaDataMap, false);
}

void TrackingHandler::ShowConversations() {
    gameSupport->shareHandler->UpdateHelpshiftMetaData();
    Orvel::Tracking().ShowConversations(gameSupport->shareHandler->customMetaDataMap, false);
}

void TrackingHandler::TestCrash() {
    Orvel::Tracking().TestCrash();
}

void TrackingHandler::TestException() {
    Orvel::Tracking().TestException();
}

}  // namespace gb
