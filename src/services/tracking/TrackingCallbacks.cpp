/*
 * Listens to the activity's native messages and raises the matching customer-support signal, found
 * by the message's name.
 */
#include "services/tracking/TrackingCallbacks.h"

#include <map>

#include "engine/scene/SceneObject.h"
#include "platform/Activity.h"

namespace gb {

void TrackingCallbacks::OnCreate() {
    if (Instance) {
        // A duplicate leaves before it listens; otherwise each message would raise its event
        // twice.
        Object()->Destroy();
        return;
    }
    Instance = this;
    Activity::Instance().onMessage.Listen(this, OnNativeMessage);
}

void TrackingCallbacks::OnNativeMessage(const std::string& callback, const std::string& val) {
    // Built on the first message. The keys are views of string literals and the values point to
    // static signals, so both outlive the map.
    static const std::map<std::string_view, const Event*> EVENTS{
        {"helpshiftSessionBegan", &onHSSessionBegan},
        {"helpshiftSessionEnded", &onHSSessionEnded},
        {"alertToRateAppAction", &onHSAlertToRateAppAction},
        {"didReceiveNotificationCount", &onHSDidReceiveNotificationCount},
        {"didReceiveInAppNotificationCount", &onHSDidReceiveInAppNotificationCount},
        {"didReceiveUnreadMessagesCount", &onHSDidReceiveUnreadMessagesCount},
        {"didCheckIfConversationActive", &onHSDidCheckIfConversationActive},
        {"newConversationStarted", &onHSNewConversationStarted},
        {"userRepliedToConversation", &onHSUserRepliedToConversation},
    };
    if (const auto found = EVENTS.find(callback); found != EVENTS.end()) found->second->Emit(val);
    // Kept out of the table because its signal carries no value and so has another type.
    if (callback == "conversationEnded") onHSConversationEnded.Emit();
}

}  // namespace gb
