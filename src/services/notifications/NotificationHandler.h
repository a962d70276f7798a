#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace gb {

class Main;
struct PushNotifData;

/// The game's reminders, and what it does with a push message.
class NotificationHandler : public Tracked {
public:
    void Init(Main& inMain);
    void Update(float dtSec);

    /// In place of those scheduled before; none when the player has switched them off.
    void ScheduleLocalNotification();
    void CancelAllLocalNotification();
    void OnReceivedLocalNotification(const std::string& type);

    /// False while the game is busy or not ready.
    bool OnReceiveData(const PushNotifData& data);
    /// A link is outside input: besides the game's own, only web addresses are followed.
    void ParseDeepLinkData(const std::string& url, bool fromPushNotification);

private:
    void HandOutGift(const PushNotifData& data, const std::string& prefix);
    void Alert(const std::string& title, const std::string& message) const;

    Handle<Main> main;
    float dtBuff = 0;
};

}  // namespace gb
