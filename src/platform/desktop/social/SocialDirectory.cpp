/*
 * Reads and writes accounts and requests as one JSON file, and looks accounts up by id. A file
 * without accounts gives way to the shipped directory, which reaches the disk only through Save.
 */
#include "platform/desktop/social/SocialDirectory.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "platform/desktop/JsonFile.h"

namespace gb {

SocialDirectory SocialDirectory::Load(const std::filesystem::path& file) {
    auto directory = LoadJsonFile<SocialDirectory>(file);
    if (!directory.accounts.empty()) return directory;
    const std::string builtIn = "Desktop/Social/accounts";
    return FromJsonFile<SocialDirectory>(Resources::FindText(builtIn).value(), builtIn + ".json");
}

void SocialDirectory::Save(const std::filesystem::path& file) const {
    WriteFile(file, ToJson(*this), FileAccess::OwnerOnly);
}

// The reference points into accounts, so adding or removing an account may invalidate it.
SocialAccount& SocialDirectory::Account(const std::string& id) {
    const auto found = std::ranges::find(accounts, id, &SocialAccount::id);
    if (found == accounts.end()) throw std::runtime_error("There is no account " + id);
    return *found;
}

std::vector<SocialAccount> SocialDirectory::FriendsOf(const std::string& id, bool usesApp) {
    std::vector<SocialAccount> friends;
    // A friend id without an account makes the whole call throw, through Account.
    for (const std::string& friendId : Account(id).friendIds) {
        if (Account(friendId).usesApp == usesApp) friends.push_back(Account(friendId));
    }
    return friends;
}

}  // namespace gb
