/*
 * Fills a flat map of text values from the app's configuration, the device, the tracking data, the
 * social services and the consent record. Init has to run first, since it sets the pointer that
 * the other methods read; UpdateProperties later replaces the placeholders it leaves. Both write
 * the session's values before they look at the tracking switch, and the Facebook and consent
 * values after it.
 */
#include "services/tracking/UserProperties.h"

#include "app/config/AppConfig.h"
#include "app/framework/Orvel.h"
#include "app/native/NativeWrapper.h"
#include "online/social/SocialManager.h"
#include "protocol/Secrets.h"
#include "services/consent/GDPRManager.h"
#include "services/social/FacebookManager.h"
#include "services/tracking/TrackingData.h"

namespace gb {

void UserProperties::Init(const NativeWrapper& device, const TrackingData& inTrackingData) {
    // Only the address is kept, so the tracking data must outlive the updates. In return,
    // UpdateProperties sees later changes to it.
    trackingData = &inTrackingData;
    data["user_QADevice"] = FormatOne(AppConfig::Instance().isQADevice);
    data["user_installVersion"] = trackingData->installVersion;
    data["user_buildVersion"] = device.GetBundleAppVersion();
    data["user_jailbrokenIOS"] = FormatOne(device.GetJailbreakStatus());
    // A placeholder until UpdateProperties runs. With tracking off, user_nakamaID keeps it, as
    // that method returns before setting it.
    data["user_userID"] = "null";
    data["user_nakamaID"] = "null";
    data["user_abTestTreatment"] = trackingData->abTestTreatment;
    SetSession();
    if (!AppConfig::Instance().isTrackingEnabled) return;
    data["user_fbID"] = "null";
    data["user_isConnectFB"] = "false";
    SetConsent();
}

void UserProperties::UpdateProperties() {
    data["user_userID"] = MaskedSecret(Orvel::Social().GetTrackingId());
    SetSession();
    if (!AppConfig::Instance().isTrackingEnabled) return;
    data["user_nakamaID"] = Orvel::Social().GetNakamaId();
    data["user_abTestTreatment"] = trackingData->abTestTreatment;
    const FacebookManager& social = Orvel::Facebook();
    data["user_fbID"] = social.IsLoggedIn() ? social.GetUserId() : "null";
    data["user_isConnectFB"] = FormatOne(social.IsLoggedIn());
    SetConsent();
}

void UserProperties::SetSession() {
    data["user_session_id"] = trackingData->sessionID;
    data["user_session_number"] = FormatOne(trackingData->sessionNumber);
    // Checked here too, because both callers come here before their own check.
    if (!AppConfig::Instance().isTrackingEnabled) return;
    data["user_playtime1stSession"] = FormatOne(trackingData->playTimeFirstSessionInMinutes, "0.000");
}

// Does not look at the tracking switch itself: both callers have done so.
void UserProperties::SetConsent() {
    const GDPRData& consent = Orvel::GDPR().data;
    data["user_gdprArea"] = FormatOne(consent.affectedArea);
    data["user_analyticsEnabled"] = FormatOne(consent.analyticsEnabled);
    data["user_supportEnabled"] = FormatOne(consent.supportEnabled);
    data["user_advertisingEnabled"] = FormatOne(consent.advertisingEnabled);
    data["user_facebookEnabled"] = FormatOne(consent.facebookEnabled);
}

}  // namespace gb
