#pragma once

#include <filesystem>
#include <map>

#include "engine/core/Record.h"
#include "engine/flow/Routine.h"
#include "platform/MobileBackend.h"

namespace gb {

/// The mobile backend's twin. Once a second it empties the folder `inbox`, in the order of the names: a `.json` file is
/// a push message's data, and a `.link` file holds a dynamic link.
class DesktopBackend final : public MobileBackend, public Tracked {
public:
    explicit DesktopBackend(const std::filesystem::path& dataFolder);

    std::string CurrentUserId() const override { return stored.userId; }
    Task<std::string> SignInAnonymously() override;
    void RequestPushPermission() override;
    void WatchDynamicLinks() override { watchesLinks = true; }
    Task<std::string> CreateShortLink(LinkRequest request) override;

    const std::filesystem::path& Inbox() const { return inbox; }

private:
    struct Stored {
        GB_FIELDS(userId, shortLinks);

        std::string userId;
        /// To the deep link.
        std::map<std::string, std::string> shortLinks;
    };

    Routine WatchInbox();
    Routine SendToken();
    std::vector<std::filesystem::path> WaitingFiles() const;
    void Deliver(const std::filesystem::path& message);

    std::filesystem::path file;
    std::filesystem::path inbox;
    Stored stored;
    bool mayPush = false;
    bool watchesLinks = false;
};

}  // namespace gb
