#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace gb {

struct SocialAccount {
    GB_FIELDS(id, firstName, lastName, email, portrait, color, friendIds, likedPageIds, usesApp, permissions, posts);

    std::string Name() const { return firstName + " " + lastName; }

    std::string id;
    std::string firstName;
    std::string lastName;
    std::string email;
    /// The picture: a sprite over a colour, both as a template writes them.
    std::string portrait;
    std::string color;
    std::vector<std::string> friendIds;
    std::vector<std::string> likedPageIds;
    /// Has logged in to the game, and not revoked that.
    bool usesApp = false;
    std::vector<std::string> permissions;
    /// The links shared.
    std::vector<std::string> posts;
};

struct SocialAppRequest {
    GB_FIELDS(id, appId, fromId, toId, message, data, createdTime);

    std::string id;
    std::string appId;
    std::string fromId;
    std::string toId;
    std::string message;
    std::string data;
    /// As "2026-12-26T14:33:57+0000".
    std::string createdTime;
};

/// All that the desktop's social network knows. Games may share its file, so read it afresh for each operation.
struct SocialDirectory {
    GB_FIELDS(accounts, requests);

    /// The shipped accounts when the file has none.
    static SocialDirectory Load(const std::filesystem::path& file);
    /// Throws std::runtime_error.
    void Save(const std::filesystem::path& file) const;

    /// Throws std::runtime_error when there is none.
    SocialAccount& Account(const std::string& id);
    /// Those who use the game, or those who do not.
    std::vector<SocialAccount> FriendsOf(const std::string& id, bool usesApp);

    std::vector<SocialAccount> accounts;
    std::vector<SocialAppRequest> requests;
};

}  // namespace gb
