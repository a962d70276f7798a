#pragma once

#include <optional>
#include <string>

#include "app/framework/PersistentSingletonBehaviour.h"
#include "platform/Tracking.h"

namespace gb {

struct TrackingData;

/// One event for the game server's tracking procedure.
struct TrackingDataPayload {
    GB_FIELDS(event_name, parameter_event, parameter_user, event_date, event_timestamp, nakama_user_id, user_userID,
              user_guid, session_id, session_number, user_first_touch_timestamp);

    std::string event_name;
    /// JSON objects, as text.
    std::string parameter_event, parameter_user;
    std::string event_date;
    int64_t event_timestamp = 0;
    std::string nakama_user_id;
    std::string user_userID;
    std::string user_guid;
    std::string session_id;
    int session_number = 0;
    int64_t user_first_touch_timestamp = 0;
};

/// The framework's front for analytics, attribution and crash reporting. Its senders do nothing while
/// `AppConfig::isTrackingEnabled` is off.
class TrackingManager : public PersistentSingletonBehaviour<TrackingManager> {
public:
    using OnReceivedAttributionData = std::function<void(const AttributionData&)>;

    /// Starts the services as far as the player's consent allows. `inOnError` is called on whichever thread logs.
    void Init(OnReceivedAttributionData inOnReceivedAttributionData, Action inOnReceivedSupportNotification,
              Action inOnError);

    void TrackFirebaseEvent(const std::string& eventName, const TextMap& payload);
    void TrackAdjustEvent(const std::string& eventName, const AttributionEvent& event);
    void TrackFacebookEvent(const std::string& eventName, const TextMap& parameters);
    void TrackFacebookEventWithVal(const std::string& eventName, float val, const TextMap& parameters);
    /// `eventTime` counts 100 ns from the start of the year 1.
    void TrackKafkaEvent(const std::string& eventName, const TextMap& payload, const TextMap& userproperties,
                         int64_t eventTime, const std::string& userId, const std::string& guid,
                         const TrackingData& trackingData);
    void SetDeviceToken(const std::string& token);
    static std::string DictionaryToJson(const TextMap& dict);

    /// Reports a caught exception.
    void TestException();
    /// Throws, for the engine to log.
    void TestCrash();

    // No service stands behind these in this game.
    void TrackFirebaseVirtualItem(const std::string& /*itemUID*/, const std::string& /*currency*/, int /*cost*/,
                                  int /*quantity*/) {}
    void SetCustomerID(const std::string& /*userId*/) {}
    void RegisterHelpshiftNotification(const std::string& /*pushToken*/) {}
    void UpdateHelpshiftMetaData(const TextMap& /*customMap*/, bool /*paidUser*/) {}
    void SetConfigMap(const TextMap& /*customMap*/, bool /*paidUser*/) {}
    void ShowFAQs(const TextMap& /*customMap*/, bool /*paidUser*/) {}
    void ShowConversations(const TextMap& /*customMap*/, bool /*paidUser*/) {}

    bool initialized = false;

private:
    void StartAttribution(const std::string& deviceId);
    void ErrorHandler(LogLevel type, const std::string& condition) const;
    void OnDidReceiveNotificationCount(const std::string& count) const;

    OnReceivedAttributionData onReceivedAttributionData;
    Action onReceivedSupportNotification;
    Action onError;
    /// Last, so that it ends before what it calls.
    std::optional<Log::Subscription> logHook;
};

}  // namespace gb
