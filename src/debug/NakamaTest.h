#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "online/clubs/ClubRecords.h"

namespace gb {

class SocialHandler;

struct TabControl {
    std::vector<std::string> strings;
    int selectedIndex = 0;
    Vec2 scrollPosition{0};
};

/// A bench for trying the server's social calls: its tab strips, its fields and a chat pager. It draws nothing by
/// itself, and no scene of the game holds it.
class NakamaTest : public Component {
public:
    /// Draws the channel's cached page in the current Dear ImGui window. Returns `channelId`.
    std::string ScrollViewChatMessage(const std::string& channelId);

    Handle<SocialHandler> socialHandler;
    bool isLoading = false;
    TabControl root{{"User", "Guild", "Leaderboard", "Notifications"}};
    TabControl user{{"Details", "Friends", "Chat"}};
    TabControl friends{{"Friends", "Requested"}};
    TabControl chat{{"Friends", "Guild", "Global"}};
    TabControl guild{{"Details", "List", "Members"}};
    TabControl leaderboard{{"Global", "Guild", "Friends"}};
    std::string createGuildLimit = "30";
    std::string guildDesc = "desc";
    ClubType guildType = ClubType::Open;
    std::string guildNameSearch, guildId, guildName;
    std::string userId, usernameSearch, username, displayName, avatarUrl, wallet;
    std::string messageText, targetChatId, scoreText;
    bool checkApplyGuild = false;
};

}  // namespace gb
