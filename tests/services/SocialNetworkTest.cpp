/*
 * Plays login, invitations and graph requests the way a player meets them, through dialogs on the
 * screen. The helpers start a task, tap its dialog and only then await the answer, because a task
 * that waits for a tap would never finish if it were awaited first. Logging in under another name
 * switches the account that later requests act for.
 */
#include "engine/render/Texture.h"
#include "services/ServicesTest.h"
#include "services/social/FacebookManager.h"

namespace gb {
namespace {

struct Social : ServicesTest {
    Social() {
        BootToLevels();
        Orvel::Facebook().Init([](bool, const std::string&) {}, {"public_profile", "email"});
    }

    // The ASSERT leaves only this helper when it fails; the calling test goes on.
    void LogIn(const std::string& name) {
        const Task<bool> login = Orvel::Facebook().Login();
        player.Tap("Login/" + name);
        player.Tap("Login/confirmButton");
        ASSERT_TRUE(Await(login));
    }

    // Without names the dialog is cancelled, which gives an answer without success.
    FBInviteResult Invite(const std::vector<std::string>& names) {
        const Task<FBInviteResult> invite = Orvel::Facebook().InviteAppRequest("Come!", "sender-id");
        for (const std::string& name : names) player.Tap("Invite/" + name);
        player.Tap(names.empty() ? "Invite/cancelButton" : "Invite/confirmButton");
        return Await(invite);
    }

    SocialAnswer Graph(const std::string& path, GraphMethod method = GraphMethod::Get) {
        return Await(Orvel::Facebook().API(path, method));
    }
};

TEST_F(Social, AnInvitationIsCountedOnceAndOnlyItsRecipientCanDeleteIt) {
    LogIn("Ada");
    EXPECT_FALSE(Invite({}).success);
    EXPECT_FALSE(Stored().Contains("invitedFriends"));
    EXPECT_EQ(Invite({"Bo"}).newInvitedCount, 1);
    // Bo was invited before, so of the two only Cleo is new and the count is 1, while the stored
    // list holds both ids.
    EXPECT_EQ(Invite({"Bo", "Cleo"}).newInvitedCount, 1);
    EXPECT_EQ(Stored().GetString("invitedFriends"), R"({"to":["2002","2003"]})");

    LogIn("Cleo");
    const Json request = Graph("/me/apprequests").values.at("data").at(0);
    EXPECT_EQ(request.at("data"), "sender-id");
    EXPECT_EQ(request.at("from").at("name"), "Ada Ratchet");
    const std::string path = "/" + request.at("id").get<std::string>();
    LogIn("Bo");
    // Being logged in is not enough: Bo's attempt is refused, and the request is still there for
    // Cleo to delete.
    EXPECT_NE(Graph(path, GraphMethod::Delete).error, "");
    LogIn("Cleo");
    EXPECT_EQ(Graph(path, GraphMethod::Delete).error, "");
    EXPECT_THAT(Graph("/me/apprequests").values.at("data"), testing::IsEmpty());
    EXPECT_EQ(Graph("me/friends").values.at("data").size(), 2u) << "Ada and Bo play; Dex does not";
}

TEST_F(Social, ALoginLastsAcrossStartsAndOpensTheGraph) {
    EXPECT_NE(Graph("/me").error, "");
    LogIn("Ada");
    Restart();
    // No LogIn() since the restart, so this answer rests on the login that was kept.
    EXPECT_EQ(Graph("/me?fields=first_name,last_name,email").values.at("email"), "ada@social.gearbout.example");
    const Bitmap picture = Graph("2001/picture?width=125&height=100").texture->Pixels();
    EXPECT_EQ(picture.width, 125);
    EXPECT_EQ(picture.height, 100);
    // Compares the corner with the middle of the 125 by 100 picture; equal values would mean a
    // flat, empty image.
    EXPECT_NE(picture.At(0, 0)[2], picture.At(62, 50)[2]);
    for (const char* bad : {"", "/nobody/picture", "2001/picture?width=wide"}) EXPECT_NE(Graph(bad).error, "") << bad;

    Orvel::Facebook().Logout();
    // A logout has to last as well: the restart must not bring the old token back.
    Restart();
    EXPECT_EQ(Orvel::Facebook().GetAccessToken(), "");
}

}  // namespace
}  // namespace gb
