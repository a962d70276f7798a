/*
 * Checks when progress is uploaded, when a stored save may replace the local one, and which
 * account ends up with a Facebook identity. The tests hand a login status and account metadata to
 * the cloud save handler, then download the save and look at testVal to learn whether an upload
 * took place. Refusals are read from the alerts, and a second client plays the person who already
 * holds the identity.
 */
#include "engine/core/RecordJson.h"
#include "online/OnlineTest.h"
#include "online/cloudsave/CloudSaveHandler.h"
#include "online/socialnetwork/FBHandler.h"
#include "protocol/CompressedText.h"
#include "protocol/Secrets.h"
#include "services/social/FacebookManager.h"
#include "services/tracking/TrackingHandler.h"

namespace gb {

namespace {

using enum SocialStatusCode;
using testing::ElementsAre;

struct CloudSave : OnlineTest {
    CloudSaveHandler& Cloud() const { return *Social().cloudSaveHandler; }
    TrackingData& Tracking() const { return Support().trackingHandler->trackingData; }

    // The metadata is JSON inside JSON: the snapshot becomes a string in a UserMetadata, which
    // becomes a string in the wrapper. The layers must be built from the inside out.
    static std::string Metadata(const std::string& deviceId, const std::string& nakamaId) {
        return ToJson(MetadataWrapper{
            ToJson(UserMetadata{ToJson(CloudSaveSnapshot{.deviceId = deviceId, .nakamaId = nakamaId})})});
    }
    // Random ids compress poorly, so the text stays large even where it is packed before its size
    // is judged. A run of one letter would shrink to almost nothing.
    static std::string Noise() {
        std::string text;
        while (text.size() < 150'000) text += RandomUuid();
        return text;
    }
};

TEST_F(CloudSave, ALoginUploadsOnlyWhereNoOtherProgressCanBeLost) {
    const std::string device = Orvel::Social().deviceId;
    // The last column says whether an upload is expected. After Success the snapshot must be
    // absent or match both device and account. When the identity is linked elsewhere, the device
    // alone decides, and missing or unreadable metadata forbids the upload. After Error, empty
    // metadata permits it and a snapshot from another device does not.
    const std::tuple<SocialStatusCode, std::string, bool> cases[] = {
        {Success, "{}", true},
        {Success, Metadata(device, Me()), true},
        {Success, Metadata(device, "other"), false},
        {Success, Metadata("other", Me()), false},
        {Account_FacebookAlreadyLinked, Metadata(device, "other"), true},
        {Account_FacebookAlreadyLinked, Metadata("other", "other"), false},
        {Account_FacebookAlreadyLinked, "{}", false},
        {Account_FacebookAlreadyLinked, "broken", false},
        {Error, "{}", true},
        {Error, Metadata("other", Me()), false},
    };
    for (const auto& [code, metadata, uploads] : cases) {
        // A fresh value makes the local data differ from what earlier rows stored, so equality
        // after the download proves that this row uploaded. The first row uploads, which gives the
        // later ones a save to compare with.
        ++User().testVal;
        Await(Cloud().ProcessCloudSave(code, SocialUserData{.metadata = metadata}));
        EXPECT_EQ(Await(Cloud().DownloadCloudSave()).value().userData.testVal == User().testVal, uploads)
            << EnumName(code) << metadata;
    }
    const auto snapshot = Cloud().GetCloudSaveSnapshot(Await(Orvel::Social().AccountGet()).data.user.metadata);
    // The tenth row uploads nothing, so the snapshot dates from the ninth, when testVal was one
    // lower.
    EXPECT_EQ(snapshot.value().currentMoney, User().testVal - 1);
    EXPECT_EQ(snapshot.value().deviceId, device);
}

TEST_F(CloudSave, ASaveThatIsMissingOrDamagedReplacesNothing) {
    // Packs any JSON the way a real save is packed, so that the content is what is wrong and not
    // the packing.
    const auto packed = [](const std::string& json) { return ToJson(CompressedCloudSaveData{CompressData(json)}); };
    UserData noRobot = User(), noInventory = User();
    // Both variants are well-formed user data: one has a robot with an unknown body, the other no
    // currencies. They can be refused only by looking at the content.
    noRobot.ownedBots = {std::make_shared<BotData>(BotData{.id = "no such body"})};
    noInventory.currencyInventories.clear();
    const std::string before = ToJson(User());
    for (const std::string& stored :
         {std::string(), std::string(R"({"data":"AAAA"})"), packed("{}"),
          packed(R"({"userData":)" + ToJson(User()) + "}"), Util::CompressSaveData({noRobot, {}}),
          Util::CompressSaveData({noInventory, {}})}) {
        // The case without a save has to come first, while nothing is stored yet. The later ones
        // overwrite each other.
        if (!stored.empty()) ASSERT_TRUE(Await(Orvel::Social().UploadCloudSave(stored, "{}")).Ok());
        Await(Cloud().OnAcceptLoadCloudSaveData(&User(), &Tracking()));
        EXPECT_THAT(Alerts(), ElementsAre("Download from cloud failed!"));
        // The user is compared as a whole, so a load that fails halfway and has already changed a
        // field is noticed.
        EXPECT_EQ(ToJson(User()), before);
    }
}

TEST_F(CloudSave, WhatIsTooLargeIsNotSent) {
    EXPECT_FALSE(Await(Cloud().UploadCloudSave({.lastVersion = Noise()}, {})));
    Await(Social().UploadProfilePic(Noise(), Me()));
    EXPECT_THAT(Alerts(), ElementsAre(testing::HasSubstr("save file size"), testing::HasSubstr("prof pic size")));
    // The downloads find nothing, which shows that the size was judged before anything was sent.
    EXPECT_FALSE(Await(Cloud().DownloadCloudSave()));
    EXPECT_FALSE(Await(Social().DownloadProfilePic(Me())));
}

TEST_F(CloudSave, RefusingTheServersSaveTakesTheIdentityOver) {
    const Task<bool> login = Orvel::Facebook().Login();
    player.Tap("Login/Ada");
    player.Tap("Login/confirmButton");
    ASSERT_TRUE(Await(login));
    const std::string account = Me(), token = Orvel::Facebook().GetAccessToken();
    OtherPlayer mia(test, "Mia");
    // From here on the identity belongs to Mia, so the player's own attempt to link it is answered
    // with Account_FacebookAlreadyLinked and her id.
    Await(mia.client.LinkSocial(mia.session, token, false));

    const auto link = Await(Orvel::Social().LinkFacebookAccount("2001", token));
    EXPECT_EQ(link.status, Account_FacebookAlreadyLinked);
    EXPECT_EQ(link.data.value().id, mia.id);
    // Takes the data of the failed link. Afterwards the identity leads to the player's account,
    // and a save is stored there.
    Await(Cloud().OnRefuseLoadCloudSaveData(link.data, "2001", token));
    EXPECT_EQ(Await(Orvel::Social().AccountFBSearch("2001")).data.at(0).id, account);
    EXPECT_TRUE(Await(Cloud().DownloadCloudSave()));
}

TEST_F(CloudSave, AFailedLinkUploadsOnlyToAnAccountWithNoSaveFromElsewhere) {
    // The login stays pending until the buttons are tapped, so it is started first and awaited
    // last. ASSERT_TRUE leaves just this lambda, and the test itself runs on after a failure.
    const auto logIn = [&](const std::string& name) {
        const Task<bool> login = Orvel::Facebook().Login();
        player.Tap("Login/" + name);
        player.Tap("Login/confirmButton");
        ASSERT_TRUE(Await(login));
    };
    const std::string deviceAccount = Me();
    logIn("Ada");
    ++User().testVal;
    Await(Cloud().ProcessCloudSave(Error, std::nullopt));
    EXPECT_NE(Me(), deviceAccount) << "the identity had no account, so it got one";
    EXPECT_EQ(Await(Cloud().DownloadCloudSave()).value().userData.testVal, User().testVal);

    // Logging out and forcing a check leads back to the device's account, so the second half
    // starts where the first did, with another identity.
    Orvel::Facebook().Logout();
    ASSERT_EQ(Await(Orvel::Social().CheckAndInitializeSession(true)), Success);
    ASSERT_EQ(Me(), deviceAccount);
    logIn("Bo");
    OtherPlayer mia(test, "Mia");
    // This time the identity has an account with a save in it. The same call as above must sign in
    // to that account and leave the save alone.
    Await(mia.client.LinkSocial(mia.session, Orvel::Facebook().GetAccessToken(), false));
    Await(mia.client.WriteStorageObjects(
        mia.session, {{Parameter::CLOUD_SAVE_COLLECTION, Parameter::CLOUD_SAVE_KEY, R"({"by":"Mia"})"}}));
    ++User().testVal;
    Await(Cloud().ProcessCloudSave(Error, std::nullopt));
    EXPECT_EQ(Me(), mia.id);
    EXPECT_EQ(Await(Orvel::Social().DownloadCloudSave()).data, R"({"by":"Mia"})");
}

TEST_F(CloudSave, AUserIdCannotChooseWhereThePictureGoes) {
    FBHandler& social = *Support().fbHandler;
    EXPECT_THAT(Await(social.GetFriends()), testing::IsEmpty());
    EXPECT_THAT(Alerts(), ElementsAre("FB is not logged in"));
    LogInAs(test, player, "Ada");
    EXPECT_EQ(social.GetUserFullName(), "Ada Ratchet");
    EXPECT_TRUE(Await(social.GetLikeFBPage()));
    // Used unchanged in a file path, this id would climb out of the server folder, and the picture
    // would land directly in the data folder as escaped_.jpg, which is where the test looks.
    social.profile.userID = "server/../escaped";
    Await(social.GetProfilePictureFor("2001"));
    EXPECT_FALSE(exists(test.host.dataFolder / "escaped_.jpg"));
}

}  // namespace

}  // namespace gb
