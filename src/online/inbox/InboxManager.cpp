/*
 * Keeps a local copy of the inbox and a saved queue of the actions the service has not confirmed
 * yet. An action changes the local list and goes through Submit or SubmitAll, which queue it, save
 * the queue and then send it. A confirmation takes the entry out of the queue; a failure leaves it
 * there for the next SyncInbox, which sends the whole queue again before it asks for a new
 * listing. Init has to come first, as it restores the queue and the claimed ids that each listing
 * is checked against.
 */
#include "online/inbox/InboxManager.h"

#include <algorithm>

#include "app/copy/CopyManager.h"
#include "app/framework/Orvel.h"
#include "app/save/SaveDataManager.h"
#include "app/util/Collections.h"

namespace gb {

constexpr char PENDING_INBOX_KEY[] = "PendingInboxKey";

// Takes out one entry at most, so an action that was queued twice needs two confirmations. A pair
// that matches nothing is ignored.
void PendingInboxWrapper::Remove(int inboxId, int action) {
    const auto found = std::ranges::find_if(items, [&](const PendingInbox& entry) {
        return entry.id == inboxId && InboxManager::GetActionAsInt(entry.action) == action;
    });
    if (found != items.end()) items.erase(found);
}

// Claim takes the default branch and goes out as 0, though it is 1 in the enum. A plain cast would
// send Delete as 0, the code of a claim.
int InboxManager::GetActionAsInt(PendingInboxAction action) {
    switch (action) {
        case PendingInboxAction::Delete: return 1;
        case PendingInboxAction::Read: return 2;
        case PendingInboxAction::Check: return 3;
        default: return 0;
    }
}

void InboxManager::Init() {
    pendingInbox = Orvel::Save().GetData<PendingInboxWrapper>(PENDING_INBOX_KEY).value_or(PendingInboxWrapper());
    // A listing may not know of the claims still queued. With their ids here, OnInboxItemRetrieved
    // marks those items as claimed, and they cannot pay again after a restart.
    for (const PendingInbox& entry : pendingInbox.items) {
        if (entry.action == PendingInboxAction::Claim) claimedIds.push_back(entry.id);
    }
    initialized = true;
}

void InboxManager::SyncInbox() {
    if (processing) return;
    processing = true;
    // With nothing to replay, this counts as a success without ids and goes straight on to the
    // listing.
    if (pendingInbox.items.empty()) return OnSyncFinished(true, {}, {});
    service.ServerUpdateMultiInbox(
        Util::ToArray(pendingInbox.items, [](const PendingInbox& entry) { return entry.id; }),
        Util::ToArray(pendingInbox.items, [](const PendingInbox& entry) { return GetActionAsInt(entry.action); }),
        std::bind_front(&InboxManager::OnSyncFinished, this));
}

void InboxManager::OnSyncFinished(bool success, const std::vector<int>& inboxIds, const std::vector<int>& actions) {
    // After a success the flag stays set, because the listing is still to come and
    // OnInboxItemRetrieved clears it. After a failure it is cleared here, so that a later
    // SyncInbox can try again.
    processing = success;
    if (!success) return;
    OnUpdateMultiInboxFinished(true, inboxIds, actions);
    service.ServerGetInbox(limit, Orvel::Copy().GetCurrentLanguageString(),
                           std::bind_front(&InboxManager::OnInboxItemRetrieved, this));
}

void InboxManager::OnInboxItemRetrieved(bool success, const std::vector<InboxItem>& items) {
    processing = false;
    if (!success) return;
    inboxItems = items;
    for (InboxItem& item : inboxItems) {
        item.is_claimed |= std::ranges::count(claimedIds, item.info_id) > 0;
        for (const std::string& reward : {item.reward_1, item.reward_2, item.reward_3}) {
            // Caught for each reward, so that a bad one costs neither the item's other rewards nor
            // the items after it.
            try {
                item.ParseGift(reward);
            } catch (const std::runtime_error& error) {
                Log::Warning("A reward of inbox item {} is unreadable: {}", item.info_id, error.what());
            }
        }
    }
}

InboxItem* InboxManager::GetInboxItem(int inboxId) {
    const auto found = std::ranges::find(inboxItems, inboxId, &InboxItem::info_id);
    return found == inboxItems.end() ? nullptr : &*found;
}

std::vector<int> InboxManager::AllIds() const {
    return Util::ToArray(inboxItems, [](const InboxItem& item) { return item.info_id; });
}

InboxGift InboxManager::Claim(int inboxId) {
    InboxGift total;
    InboxItem* item = GetInboxItem(inboxId);
    // An unknown or already claimed item gives an empty gift and sends nothing.
    if (!item || item->is_claimed) return total;
    item->is_claimed = true;
    total.AddGiftFrom(item->gift);
    Submit(inboxId, PendingInboxAction::Claim);
    return total;
}

InboxGift InboxManager::ClaimAll() {
    InboxGift total;
    std::vector<int> ids;
    for (InboxItem& item : inboxItems) {
        // Of two items with 5 and 10 gems, the second already claimed, only the first is paid and
        // sent: the total is 5. Items without a gift stay unclaimed here.
        if (!item.gift.hasGift || item.is_claimed) continue;
        item.is_claimed = true;
        total.AddGiftFrom(item.gift);
        ids.push_back(item.info_id);
    }
    SubmitAll(ids, PendingInboxAction::Claim);
    return total;
}

void InboxManager::Delete(int inboxId) {
    std::erase_if(inboxItems, [&](const InboxItem& item) { return item.info_id == inboxId; });
    Submit(inboxId, PendingInboxAction::Delete);
}

void InboxManager::DeleteAll() {
    // The ids are read from the list, so this has to come before it is cleared.
    SubmitAll(AllIds(), PendingInboxAction::Delete);
    inboxItems.clear();
}

void InboxManager::Read(int inboxId) {
    if (InboxItem* item = GetInboxItem(inboxId)) item->is_read = true;
    Submit(inboxId, PendingInboxAction::Read);
}

void InboxManager::ReadAll() {
    for (InboxItem& item : inboxItems) item.is_read = true;
    SubmitAll(AllIds(), PendingInboxAction::Read);
}

void InboxManager::Check(int inboxId) {
    if (InboxItem* item = GetInboxItem(inboxId)) item->is_checked = true;
    Submit(inboxId, PendingInboxAction::Check);
}

// The queue is saved before the request goes out, so an action whose answer never comes is still
// there for the next sync.
void InboxManager::Submit(int inboxId, PendingInboxAction action) {
    AddPendingAction(inboxId, action);
    SavePendingInbox();
    service.ServerUpdateInbox(inboxId, GetActionAsInt(action),
                              std::bind_front(&InboxManager::OnUpdateInboxFinished, this));
}

void InboxManager::SubmitAll(const std::vector<int>& inboxIds, PendingInboxAction action) {
    if (inboxIds.empty()) return;
    for (const int id : inboxIds) AddPendingAction(id, action);
    SavePendingInbox();
    // Ids and codes pair up by index: three claimed ids go out with {0, 0, 0}.
    service.ServerUpdateMultiInbox(inboxIds, std::vector(inboxIds.size(), GetActionAsInt(action)),
                                   std::bind_front(&InboxManager::OnUpdateMultiInboxFinished, this));
}

void InboxManager::AddPendingAction(int id, PendingInboxAction action) {
    pendingInbox.items.push_back({id, action});
    if (action == PendingInboxAction::Claim) claimedIds.push_back(id);
}

void InboxManager::SavePendingInbox() {
    Orvel::Save().SetData(PENDING_INBOX_KEY, pendingInbox);
}

void InboxManager::OnUpdateInboxFinished(bool success, int inboxId, int action) {
    OnUpdateMultiInboxFinished(success, {inboxId}, {action});
}

void InboxManager::OnUpdateMultiInboxFinished(bool success, const std::vector<int>& inboxIds,
                                              const std::vector<int>& actions) {
    if (!success || inboxIds.empty()) return;
    // The shorter list sets the limit: with 3 ids and 2 codes, two pairs are removed and the third
    // id stays queued.
    for (size_t i = 0; i < std::min(inboxIds.size(), actions.size()); ++i) pendingInbox.Remove(inboxIds[i], actions[i]);
    SavePendingInbox();
}

}  // namespace gb
