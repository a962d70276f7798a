/*
 * Starts the attribution, analytics, crash reporting and engagement services and forwards events
 * to them. Init stores the callbacks, connects the log and the notification count to them, and
 * then gives the services the player's id and consent settings. The event senders read the
 * tracking switch before passing anything on. Logged errors travel through ErrorHandler to the
 * crash reporter and then to onError.
 */
#include "services/tracking/TrackingManager.h"

#include <charconv>
#include <chrono>

#include <fmt/format.h>

#include "app/config/AppConfig.h"
#include "app/framework/Orvel.h"
#include "engine/core/RecordJson.h"
#include "online/social/SocialManager.h"
#include "platform/CrashReporter.h"
#include "protocol/Secrets.h"
#include "services/consent/GDPRManager.h"
#include "services/social/FacebookManager.h"
#include "services/tracking/TrackingCallbacks.h"
#include "services/tracking/TrackingData.h"

namespace gb {

namespace {

// Read again for each event, so a change of the setting applies from the next one.
bool IsTrackingOn() {
    return AppConfig::Instance().isTrackingEnabled;
}

// Turns ticks into a date as month/day/year. The division drops the time of day, which is why
// midnight is written as fixed text. For example, 1'000'000'000'000 ticks hold one whole day and
// give "01/02/0001 00:00:00".
std::string DateOfTicks(int64_t ticks) {
    using namespace std::chrono;
    // 86,400 seconds of 10,000,000 ticks each, a tick being 100 ns.
    constexpr int64_t TICKS_A_DAY = 864'000'000'000;
    const year_month_day date(sys_days(year(1) / 1 / 1) + days(ticks / TICKS_A_DAY));
    return fmt::format("{:02}/{:02}/{:04} 00:00:00", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
}

// The stack goes into the reporter's log first, so it is already there when the report is made.
void Report(const std::string& message) {
    CrashReporter& reporter = CrashReporter::Instance();
    reporter.AddLogLine(reporter.CaptureStack());
    reporter.ReportNonFatal(message);
}

}  // namespace

void TrackingManager::Init(OnReceivedAttributionData inOnReceivedAttributionData,
                           Action inOnReceivedSupportNotification, Action inOnError) {
    // The callbacks must be stored before the hook and the listeners below are set up, because an
    // error can be logged at any moment from then on.
    onReceivedAttributionData = std::move(inOnReceivedAttributionData);
    onReceivedSupportNotification = std::move(inOnReceivedSupportNotification);
    onError = std::move(inOnError);
    // From here on, errors logged during the rest of Init reach onError too. Calling emplace again
    // would end the earlier subscription before adding the new one.
    logHook.emplace([this](LogLevel type, const std::string& condition) { ErrorHandler(type, condition); });

    SceneObject::Create("TrackingCallbacks")->Add<TrackingCallbacks>();
    TrackingCallbacks::onHSDidReceiveNotificationCount.Listen(
        this, [this](const std::string& count) { OnDidReceiveNotificationCount(count); });

    // The device id signs the player in, so the services that track the player get only its masked form.
    const std::string trackedId = MaskedSecret(Orvel::Social().deviceId);
    // Attribution, crash reports, analytics and engagement all get this same id, so their records
    // of a player can be matched.
    StartAttribution(trackedId);
    CrashReporter::Instance().SetUserId(trackedId);
    Analytics::Instance().SetUserId(trackedId);

    // Two separate answers are used: privacy consent decides on advertiser tracking, while
    // analyticsEnabled governs both analytics and crash collection.
    const GDPRManager& consent = Orvel::GDPR();
    Orvel::Facebook().SetAdvertiserTrackingEnabled(consent.IsPrivacyDataAuthorized());
    Analytics::Instance().SetCollectionEnabled(consent.data.analyticsEnabled);
    CrashReporter::Instance().SetCollectionEnabled(consent.data.analyticsEnabled);

    const AppConfig& config = AppConfig::Instance();
    Engagement::Instance().Start(config.GetDDNAKey(), config.appConfigData.DDNACollectURL,
                                 config.appConfigData.DDNAEngageURL, trackedId);
    // Set last, so it stays false if a step above throws.
    initialized = true;
}

void TrackingManager::StartAttribution(const std::string& deviceId) {
    // Listening comes before Start, so that an attribution reported while starting is not missed.
    // The callback must already be stored, as it is handed over here.
    Attribution::Instance().onAttributionChanged.Listen(this, onReceivedAttributionData);
    Attribution::Instance().Start({.appToken = AppConfig::Instance().GetAdjustKey(),
                                   .environment = "production",
                                   .writesLog = false,
                                   .sendsInBackground = true,
                                   .sessionParameters = {{"user_id", deviceId}}});
}

// Lets only errors and exceptions through, so ordinary log lines and warnings cause neither a
// report nor a callback. It runs on the thread that logged, and onError must cope with that.
void TrackingManager::ErrorHandler(LogLevel type, const std::string& condition) const {
    if (type != LogLevel::Error && type != LogLevel::Exception) return;
    Report(condition);
    onError();
}

// The count arrives as text. from_chars leaves unread at 0 when the text does not start with a
// number or the number is too large, so "3" notifies while "0", "-1" and "abc" do not.
void TrackingManager::OnDidReceiveNotificationCount(const std::string& count) const {
    int unread = 0;
    std::from_chars(count.data(), count.data() + count.size(), unread);
    if (unread > 0) onReceivedSupportNotification();
}

void TrackingManager::TrackFirebaseEvent(const std::string& eventName, const TextMap& payload) {
    if (IsTrackingOn()) Analytics::Instance().LogEvent(eventName, payload);
}

// The event is identified by the token inside it, so the name is not passed on.
void TrackingManager::TrackAdjustEvent(const std::string& /*eventName*/, const AttributionEvent& event) {
    if (IsTrackingOn()) Attribution::Instance().TrackEvent(event);
}

// Logs without a value; nullopt keeps that distinct from a value of 0, which
// TrackFacebookEventWithVal can send.
void TrackingManager::TrackFacebookEvent(const std::string& eventName, const TextMap& parameters) {
    if (IsTrackingOn()) Orvel::Facebook().LogAppEvent(eventName, std::nullopt, parameters);
}

void TrackingManager::TrackFacebookEventWithVal(const std::string& eventName, float val, const TextMap& parameters) {
    if (IsTrackingOn()) Orvel::Facebook().LogAppEvent(eventName, val, parameters);
}

// Sends eventTime twice, in full as the timestamp and cut to the day as the date. Both maps travel
// as JSON text inside the outer object, because the payload's fields for them are strings.
void TrackingManager::TrackKafkaEvent(const std::string& eventName, const TextMap& payload,
                                      const TextMap& userproperties, int64_t eventTime, const std::string& userId,
                                      const std::string& guid, const TrackingData& trackingData) {
    if (!IsTrackingOn()) return;
    // Designated initializers have to follow the order of the fields in TrackingDataPayload, so
    // reordering the struct means reordering this list.
    const TrackingDataPayload event{.event_name = eventName,
                                    .parameter_event = DictionaryToJson(payload),
                                    .parameter_user = DictionaryToJson(userproperties),
                                    .event_date = DateOfTicks(eventTime),
                                    .event_timestamp = eventTime,
                                    .nakama_user_id = Orvel::Social().GetNakamaId(),
                                    .user_userID = userId,
                                    .user_guid = guid,
                                    .session_id = trackingData.sessionID,
                                    .session_number = trackingData.sessionNumber,
                                    .user_first_touch_timestamp = trackingData.installTime};
    Orvel::Social().TrackKafka(eventName, ToJsonValue(event));
}

void TrackingManager::SetDeviceToken(const std::string& token) {
    Attribution::Instance().SetDeviceToken(token);
}

std::string TrackingManager::DictionaryToJson(const TextMap& dict) {
    return DumpJson(Json(dict));
}

// Goes straight to Report and not through ErrorHandler, so this call does not itself invoke
// onError.
void TrackingManager::TestException() {
    Report("This exception should be caught");
}

void TrackingManager::TestCrash() {
    throw std::runtime_error("Uncaught exception created from UI.");
}

}  // namespace gb
