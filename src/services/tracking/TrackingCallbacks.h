#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace gb {

/// Turns the customer-support service's native messages into events. A second one removes itself.
class TrackingCallbacks : public Component {
public:
    using Event = Signal<const std::string&>;

    static inline Handle<TrackingCallbacks> Instance;

    static inline Event onHSSessionBegan;
    static inline Event onHSSessionEnded;
    static inline Event onHSAlertToRateAppAction;
    static inline Event onHSDidReceiveNotificationCount;
    static inline Event onHSDidReceiveInAppNotificationCount;
    static inline Event onHSDidReceiveUnreadMessagesCount;
    static inline Event onHSDidCheckIfConversationActive;
    static inline Event onHSNewConversationStarted;
    static inline Event onHSUserRepliedToConversation;
    static inline Signal<> onHSConversationEnded;
    /// Neither is ever raised: their messages are ignored.
    static inline Signal<const Json&> onHSUserCompletedCustomerSatisfactionSurvey;
    static inline Event onHSAuthenticationFailed;

private:
    void OnCreate() override;
    static void OnNativeMessage(const std::string& callback, const std::string& val);
};

}  // namespace gb
