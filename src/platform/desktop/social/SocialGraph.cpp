/*
 * Answers the social network's graph calls from a local directory. AnswerGraphCall splits the path
 * into a node and a query, sends deletions to Delete, and matches the rest against the known
 * nodes. Small helpers build the JSON that AnswerWith wraps, while a picture is drawn into a
 * texture. Only a deletion alters the directory, and storing it is left to the caller.
 */
#include "platform/desktop/social/SocialGraph.h"

#include <algorithm>

#include "engine/core/ParseText.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace gb {

namespace {

constexpr int DEFAULT_PICTURE_SIDE = 50;
constexpr int MAX_PICTURE_SIDE = 1024;

Json Named(const SocialAccount& account) {
    return {{"id", account.id}, {"name", account.Name()}};
}

Json Profile(const SocialAccount& me) {
    Json profile{{"id", me.id}, {"first_name", me.firstName}, {"last_name", me.lastName}};
    // The address is given out only while the email permission is held, so it vanishes once the
    // permissions are deleted.
    if (!me.email.empty() && std::ranges::count(me.permissions, "email") > 0) profile["email"] = me.email;
    return profile;
}

Json Friends(SocialDirectory& directory, const std::string& userId) {
    Json list = Json::array();
    for (const SocialAccount& account : directory.FriendsOf(userId, true)) {
        list.push_back(Named(account));
        list.back()["picture"] = "/" + account.id + "/picture";
    }
    return {{"data", list}};
}

Json Requests(SocialDirectory& directory, const std::string& userId) {
    Json list = Json::array();
    for (const SocialAppRequest& request : directory.requests) {
        if (request.toId != userId) continue;
        // Account throws for a sender that is not in the directory, and then the whole list fails,
        // not just this entry.
        list.push_back({{"id", request.id},
                        {"application", {{"category", "Games"}, {"name", "Gearbout"}, {"id", request.appId}}},
                        {"from", Named(directory.Account(request.fromId))},
                        {"to", Named(directory.Account(request.toId))},
                        {"message", request.message},
                        {"data", request.data},
                        {"created_time", request.createdTime}});
    }
    return {{"data", list}};
}

Json Like(const SocialAccount& me, std::string_view pageId) {
    Json list = Json::array();
    if (std::ranges::count(me.likedPageIds, pageId) > 0) list.push_back({{"id", pageId}, {"name", "Gearbout"}});
    return {{"data", list}};
}

// Reads one side from the query: for "width=200&height=5000" the width is 200 and the height is
// cut to 1024. A zero becomes 1, and a side that is not named gets 50, whatever the other one is.
int PictureSide(std::string_view query, std::string_view prefix) {
    for (const std::string_view pair : Words(query, "&")) {
        if (pair.starts_with(prefix))
            return std::clamp(ParseText<int>(pair.substr(prefix.size())), 1, MAX_PICTURE_SIDE);
    }
    return DEFAULT_PICTURE_SIDE;
}

Bitmap Picture(const SocialAccount& account, int width, int height) {
    const auto sprite = ParseText<SpriteRef>(account.portrait);
    if (!sprite) throw std::runtime_error(account.Name() + " has no picture");
    const auto back = ParseText<Color>(account.color);
    const Bitmap atlas = sprite->texture->Pixels();
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Samples at the pixel's centre: at width 50 the columns run from 0.01 to 0.99 of the
            // sprite, so none lands on the far edge, where a neighbour in the atlas may begin.
            const Vec2 uv = sprite->uv.min + sprite->uv.size * Vec2((x + 0.5f) / width, (y + 0.5f) / height);
            const uint8_t* from = atlas.At(static_cast<int>(uv.x * atlas.width), static_cast<int>(uv.y * atlas.height));
            // Lays the sprite over the colour by its alpha: 0 shows the colour alone, 255 the
            // sprite alone. The colour is scaled by 255 first to match the sprite's bytes.
            const Vec3 seen =
                glm::mix(Vec3(back.r, back.g, back.b) * 255.0f, Vec3(from[0], from[1], from[2]), from[3] / 255.0f);
            uint8_t* to = picture.At(x, y);
            for (int channel = 0; channel < 3; ++channel) to[channel] = static_cast<uint8_t>(seen[channel]);
            to[3] = 255;
        }
    }
    return picture;
}

void Delete(SocialDirectory& directory, const std::string& userId, std::string_view node) {
    if (node == "me/permissions") {
        directory.Account(userId).permissions.clear();
        // This also takes the user out of the lists that Friends builds for others.
        directory.Account(userId).usesApp = false;
        return;
    }
    // Someone else's request counts as not found, so a user can delete only what was sent to them.
    const auto isIt = [&](const SocialAppRequest& request) { return request.id == node && request.toId == userId; };
    if (std::erase_if(directory.requests, isIt) == 0) throw std::runtime_error("There is no such request");
}

}  // namespace

SocialAnswer AnswerWith(Json values) {
    // Braced initialisers run in order, so the text is dumped before the values are moved away.
    return {.rawText = DumpJson(values), .values = std::move(values)};
}

SocialAnswer AnswerGraphCall(SocialDirectory& directory, const std::string& userId, std::string_view path,
                             GraphMethod method) {
    if (path.starts_with('/')) path.remove_prefix(1);
    // "/me/picture?width=100" gives the node "me/picture" and the query "width=100". Without a '?'
    // the node is the whole path, and min keeps the query's start at the path's end, as substr
    // throws beyond it.
    const std::string_view node = path.substr(0, path.find('?'));
    const std::string_view query = path.substr(std::min(node.size() + 1, path.size()));

    if (method == GraphMethod::Delete) {
        Delete(directory, userId, node);
        return AnswerWith({{"success", true}});
    }
    if (node == "me") return AnswerWith(Profile(directory.Account(userId)));
    if (node == "me/friends") return AnswerWith(Friends(directory, userId));
    if (node == "me/apprequests") return AnswerWith(Requests(directory, userId));
    const std::vector<std::string_view> steps = Words(node, "/");
    if (steps.size() == 3 && node.starts_with("me/likes/"))
        return AnswerWith(Like(directory.Account(userId), steps[2]));
    if (steps.size() == 2 && steps[1] == "picture") {
        const SocialAccount& account = directory.Account(steps[0] == "me" ? userId : std::string(steps[0]));
        return {.texture = std::make_shared<Texture>(
                    Picture(account, PictureSide(query, "width="), PictureSide(query, "height=")))};
    }
    throw std::runtime_error("There is no such path: " + std::string(node));
}

}  // namespace gb
