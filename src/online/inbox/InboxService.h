#pragma once

#include <functional>
#include <string>
#include <vector>

#include "online/inbox/InboxItem.h"

namespace gb {

/// Where the inbox's messages come from. Callbacks run on the main thread, if at all, and echo the ids and the action
/// codes (InboxManager::GetActionAsInt) of their request.
class InboxService {
public:
    using InboxCallback = std::function<void(bool success, const std::vector<InboxItem>&)>;
    using UpdateInboxCallback = std::function<void(bool success, int inboxId, int action)>;
    using UpdateMultiInboxCallback =
        std::function<void(bool success, const std::vector<int>& inboxIds, const std::vector<int>& actions)>;

    virtual ~InboxService() = default;

    virtual void ServerGetInbox(int limit, const std::string& language, InboxCallback callback) = 0;
    virtual void ServerUpdateInbox(int inboxId, int action, UpdateInboxCallback callback) = 0;
    virtual void ServerUpdateMultiInbox(const std::vector<int>& inboxIds, const std::vector<int>& actions,
                                        UpdateMultiInboxCallback callback) = 0;
};

}  // namespace gb
