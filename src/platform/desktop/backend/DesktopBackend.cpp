/*
 * Keeps a made-up user id and the short links in a JSON file, and turns files dropped into a
 * folder into push messages and dynamic links. A routine started by the constructor looks into
 * that folder at a steady pace, collects the files that the game has asked to receive, and
 * delivers them one by one. The other requests wait for a frame before they answer.
 */
#include "platform/desktop/backend/DesktopBackend.h"

#include <algorithm>

#include "platform/desktop/JsonFile.h"
#include "protocol/Secrets.h"

namespace gb {

namespace fs = std::filesystem;

namespace {

constexpr float INBOX_CHECK_SECONDS = 1;
constexpr size_t ID_LENGTH = 24;

TextMap ParsePushData(std::string_view text) {
    const Json json = ParseJson(text);
    if (!json.is_object()) throw std::runtime_error("it is not a JSON object");
    TextMap data;
    // Values that aren't text are written out as JSON, so {"level": 3} gives "level" the text "3".
    for (const auto& [key, value] : json.items())
        data[key] = value.is_string() ? value.get<std::string>() : DumpJson(value);
    return data;
}

}  // namespace

DesktopBackend::DesktopBackend(const fs::path& dataFolder)
    : file(dataFolder / "backend.json"), inbox(dataFolder / "inbox"), stored(LoadJsonFile<Stored>(file)) {
    // The folder usually exists already, and a failure to create it only means that no messages
    // are found.
    std::error_code ignored;
    fs::create_directory(inbox, ignored);
    WatchInbox().Start();
}

Task<std::string> DesktopBackend::SignInAnonymously() {
    co_await NextFrame();
    // Each call makes a new id that replaces the stored one.
    stored.userId = RandomText(ID_LENGTH);
    SaveJsonFile(file, stored);
    co_return stored.userId;
}

void DesktopBackend::RequestPushPermission() {
    mayPush = true;
    SendToken().Start();
}

// A token is where to send a push.
Routine DesktopBackend::SendToken() {
    co_await NextFrame();
    onToken.Emit(inbox.string());
}

Task<std::string> DesktopBackend::CreateShortLink(LinkRequest request) {
    co_await NextFrame();
    const std::string link = "https://" + request.prefix + "/" + RandomText(ID_LENGTH);
    stored.shortLinks[link] = request.deepLink;
    if (!SaveJsonFile(file, stored)) throw std::runtime_error("the short link could not be kept");
    co_return link;
}

Routine DesktopBackend::WatchInbox() {
    while (true) {
        co_await UnscaledSeconds(INBOX_CHECK_SECONDS);
        // The list is complete before the first delivery, so a file that a listener adds waits for
        // the next round.
        for (const fs::path& message : WaitingFiles()) Deliver(message);
    }
}

std::vector<fs::path> DesktopBackend::WaitingFiles() const {
    std::vector<fs::path> files;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(inbox, ignored)) {
        const fs::path kind = entry.path().extension();
        // Files of a kind not yet asked for stay in the folder and are delivered once the game
        // turns that kind on.
        const bool isWanted = (kind == ".json" && mayPush) || (kind == ".link" && watchesLinks);
        if (isWanted && entry.is_regular_file(ignored)) files.push_back(entry.path());
    }
    // A directory is listed in no particular order, so this is what makes the names decide.
    std::ranges::sort(files);
    return files;
}

void DesktopBackend::Deliver(const fs::path& message) {
    try {
        const std::string text(Trim(ReadFile(message)));
        if (message.extension() == ".json") {
            const TextMap data = ParsePushData(text);
            // Removed before the listeners run, so a message isn't delivered twice if one of them
            // throws. Bad JSON throws earlier, while the file is still there, and SetAside renames
            // it to end in ".unreadable", which WaitingFiles passes over.
            fs::remove(message);
            onMessage.Emit(data);
        } else {
            fs::remove(message);
            // A link made by CreateShortLink is exchanged for its deep link; any other text is
            // passed on as it is.
            onDynamicLink.Emit(stored.shortLinks.contains(text) ? stored.shortLinks.at(text) : text);
        }
    } catch (const std::exception& error) {
        SetAside(message, error);
    }
}

}  // namespace gb
