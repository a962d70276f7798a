/*
 * Checks that gifts are paid once and that actions taken while the service is down reach it later
 * in the right order. The fake service answers at once from a list it does not change and notes
 * the actions it accepts. Since a claimed item is still listed as unclaimed at the next sync, the
 * manager has to remember by itself what was paid.
 */
#include "online/OnlineTest.h"
#include "online/inbox/InboxManager.h"

namespace gb {

namespace {

using testing::ElementsAre;
using testing::Pair;

/// Answers at once.
struct FakeInboxService : InboxService {
    // The items are passed even while the service is down, so the flag alone tells the manager
    // that the call failed.
    void ServerGetInbox(int, const std::string&, InboxCallback callback) override { callback(isUp, items); }
    void ServerUpdateInbox(int id, int action, UpdateInboxCallback callback) override {
        if (isUp) received.emplace_back(id, action);
        callback(isUp, id, action);
    }
    // The two lists run in parallel: actions[i] belongs to ids[i], so actions must not be the
    // shorter one.
    void ServerUpdateMultiInbox(const std::vector<int>& ids, const std::vector<int>& actions,
                                UpdateMultiInboxCallback callback) override {
        for (size_t i = 0; isUp && i < ids.size(); ++i) received.emplace_back(ids[i], actions[i]);
        callback(isUp, ids, actions);
    }

    bool isUp = true;
    // Good and unusable rewards are mixed. A surplus third part is ignored, while an amount that
    // is no number, a missing currency and a currency in lower case pay nothing.
    std::vector<InboxItem> items{{.info_id = 1, .reward_1 = "100,GEM", .reward_2 = "5,TIMEWARP,extra"},
                                 {.info_id = 2, .reward_1 = "many,GEM", .reward_2 = "7,MONEY"},
                                 {.info_id = 3, .reward_1 = "9", .reward_2 = "9,gem"},
                                 {.info_id = 4, .reward_1 = "50,GEM", .is_claimed = true}};
    std::vector<std::pair<int, int>> received;
};

struct Inbox : OnlineTest {
    Inbox() {
        inbox.Init();
        inbox.SyncInbox();
    }

    // Stands before inbox because members are built in this order and inbox is given the service.
    FakeInboxService service;
    InboxManager inbox{service};
};

TEST_F(Inbox, EachRewardIsPaidOnce) {
    const auto amounts = [](const InboxGift& gift) { return std::array{gift.gem, gift.money, gift.timewarp}; };
    EXPECT_THAT(amounts(inbox.Claim(1)), ElementsAre(100, 0, 5));
    inbox.SyncInbox();
    for (const int id : {1, 4, 99}) EXPECT_THAT(amounts(inbox.Claim(id)), ElementsAre(0, 0, 0));
    EXPECT_THAT(amounts(inbox.ClaimAll()), ElementsAre(0, 7, 0));
    EXPECT_THAT(amounts(inbox.ClaimAll()), ElementsAre(0, 0, 0));
    // Item 3 has nothing to pay, so it is not reported as claimed.
    EXPECT_THAT(service.received, ElementsAre(Pair(1, 0), Pair(2, 0)));
}

TEST_F(Inbox, UnconfirmedActionsAreSavedAndReplayedInOrder) {
    service.isUp = false;
    inbox.Claim(1);
    inbox.Delete(1);
    inbox.SyncInbox();
    EXPECT_FALSE(inbox.processing);
    EXPECT_FALSE(inbox.GetInboxItem(1));
    // Action 0 is the claim and 1 the deletion. The later action is stored in front, so the replay
    // has to run from the back for the claim to arrive first, as the check below expects.
    EXPECT_EQ(Stored().GetString("PendingInboxKey"), R"({"items":[{"id":1,"action":1},{"id":1,"action":0}]})");

    service.isUp = true;
    InboxManager nextRun(service);
    nextRun.Init();
    nextRun.SyncInbox();
    EXPECT_THAT(service.received, ElementsAre(Pair(1, 0), Pair(1, 1)));
    nextRun.ReadAll();
    EXPECT_TRUE(nextRun.GetInboxItem(3)->is_read);
    nextRun.DeleteAll();
    // Two actions were replayed, so ReadAll and DeleteAll account for the other eight.
    EXPECT_EQ(service.received.size(), 10u);
    EXPECT_EQ(Stored().GetString("PendingInboxKey"), R"({"items":[]})");
}

}  // namespace

}  // namespace gb
