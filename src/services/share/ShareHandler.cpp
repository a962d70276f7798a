/*
 * Passes shares and support mail to the device through the native wrapper. A share raises
 * processingShare, which the success or failure callback lowers again. Support data is gathered
 * into customMetaDataMap, which the mail prints and which other code can read after a refresh.
 * Init must run first, because the methods here reach the device through gameSupport.
 */
#include "services/share/ShareHandler.h"

#include "app/GameSupport.h"
#include "app/Main.h"
#include "app/config/AppConfig.h"
#include "app/framework/Orvel.h"
#include "app/native/NativeWrapper.h"
#include "online/social/SocialManager.h"
#include "online/socialnetwork/FBHandler.h"
#include "protocol/Secrets.h"
#include "services/consent/GDPRManager.h"

namespace gb {

void ShareHandler::Init(Main& inMain) {
    gameSupport = inMain.gameSupport.get();
}

void ShareHandler::ShareTo(ShareType type, const std::string& title, const std::string& message,
                           const std::string& imagePath) {
    gameSupport->nativeWrapper->ShareTo(type, title, message, imagePath);
    processingShare = true;
}

void ShareHandler::ShareLink(const std::string& title, const std::string& url) {
    gameSupport->nativeWrapper->ShareLink(title, url);
    processingShare = true;
}

void ShareHandler::UpdateHelpshiftMetaData() {
    TextMap& map = customMetaDataMap;
    map["Product"] = "Gearbout";
    map["Platform"] = "Android";
    map["Version"] = gameSupport->nativeWrapper->GetAppVersion();
    // Masked, since the map's values are written out in the support mail.
    map["UserID"] = MaskedSecret(Orvel::Social().deviceId);
    map["NakamaID"] = Orvel::Social().GetNakamaId();

    const GDPRData& consent = Orvel::GDPR().data;
    if (!consent.supportEnabled) map["enableFullPrivacy"] = "yes";
    // The profile is added on two conditions: the player is logged in and has consented to
    // analytics. The support consent above sets a separate flag.
    if (const FBHandler& social = *gameSupport->fbHandler; social.IsLoggedIn() && consent.analyticsEnabled) {
        map["FacebookID"] = social.profile.userID;
        map["FacebookName"] = social.GetUserFullName();
        map["FacebookMail"] = social.profile.email;
    }
}

void ShareHandler::SendSupportMail() {
    UpdateHelpshiftMetaData();
    const TextMap& map = customMetaDataMap;
    // The refresh above has set these three keys; at() would throw if one were absent.
    const std::string subject = Format("{0} - {1} {2}", map.at("Product"), map.at("Platform"), map.at("Version"));

    const AppConfigData& config = AppConfig::Instance().appConfigData;
    std::string body = "=====================================\nPlease write above this line\n";
    for (const auto& [key, value] : map) body += Format("\n{0} = {1}", key, value);
    body +=
        "Link\n" + config.supportTrackerUrl + config.supportTrackerToken + "?label=" + Orvel::Social().GetNakamaId();
    gameSupport->nativeWrapper->SendSupportMail(subject, body, AppConfig::Instance().GetEmailRecipient());
}

}  // namespace gb
