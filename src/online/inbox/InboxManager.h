#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "online/inbox/InboxService.h"

namespace gb {

GB_ENUM(PendingInboxAction, Delete, Claim, Read, Check);

struct PendingInbox {
    GB_FIELDS(id, action);

    int id = 0;
    PendingInboxAction action = PendingInboxAction::Delete;
};

struct PendingInboxWrapper {
    GB_FIELDS(items);

    /// The first entry of that item and that action code of the service's.
    void Remove(int inboxId, int action);

    /// Oldest first.
    std::vector<PendingInbox> items;
};

/// The player's messages. An action takes effect at once, and stays in a saved queue until the service confirms it.
class InboxManager {
public:
    /// The service must not call back once the manager is gone.
    explicit InboxManager(InboxService& service) : service(service) {}

    void Init();
    /// Replays the queue, then lists the inbox. Does nothing while a sync is under way.
    void SyncInbox();

    /// Both return the amounts for the caller to grant. An item pays once.
    InboxGift Claim(int inboxId);
    InboxGift ClaimAll();
    void Delete(int inboxId);
    void DeleteAll();
    void Read(int inboxId);
    void ReadAll();
    void Check(int inboxId);

    /// Null when there is none. Valid until the list changes.
    InboxItem* GetInboxItem(int inboxId);
    /// The service's code, whose order is not the enum's.
    static int GetActionAsInt(PendingInboxAction action);

    bool initialized = false;
    bool processing = false;
    int limit = 100;
    std::vector<InboxItem> inboxItems;
    PendingInboxWrapper pendingInbox;

private:
    void Submit(int inboxId, PendingInboxAction action);
    void SubmitAll(const std::vector<int>& inboxIds, PendingInboxAction action);
    void AddPendingAction(int id, PendingInboxAction action);
    void SavePendingInbox();
    std::vector<int> AllIds() const;

    void OnSyncFinished(bool success, const std::vector<int>& inboxIds, const std::vector<int>& actions);
    void OnInboxItemRetrieved(bool success, const std::vector<InboxItem>& items);
    void OnUpdateInboxFinished(bool success, int inboxId, int action);
    void OnUpdateMultiInboxFinished(bool success, const std::vector<int>& inboxIds, const std::vector<int>& actions);

    InboxService& service;
    /// A listing may be older than a claim, confirmed or not.
    std::vector<int> claimedIds;
};

}  // namespace gb
