/*
 * Stores JSON objects under an owner, a collection and a key, with a read and a write permission
 * on each. Requests from clients pass through the handlers, which check form and permission before
 * they touch the table. StoreObject, LoadObject and ListForConsole are for the server's own code
 * and check no permissions, so their callers must decide what is allowed. Writing an existing key
 * replaces the value and raises its version.
 */
#include "localserver/features/Storage.h"

namespace gb::server {
namespace {

using api::ReadPermission;
using api::WritePermission;

// 128 << 10 is 131072 bytes, measured on the text as it was sent.
constexpr size_t VALUE_BYTES = 128 << 10;
constexpr const char* QA_USER = "51410000-0000-0000-0000-000000000000";
constexpr const char* QA_COLLECTION = "QAUserData";

// The shared lookup of this file. It returns objects whatever their permissions, so a handler has
// to compare those before it passes the result on.
std::optional<api::StorageObject> FindObject(World& world, const api::StorageId& id) {
    const auto row = world.db.First(
        "SELECT value, readers, writers, version, updated FROM storage WHERE owner = ? AND collection = ? AND key = ?",
        id.userId, id.collection, id.key);
    if (!row) return std::nullopt;
    return api::StorageObject{.collection = id.collection,
                              .key = id.key,
                              .value = row->Text(0),
                              .permissionRead = row->Number<ReadPermission>(1),
                              .permissionWrite = row->Number<WritePermission>(2),
                              .userId = id.userId,
                              .version = row->Number(3),
                              .updateTime = TimeText(row->Number(4))};
}

/// The least that an object of this owner must allow for the caller to read it.
ReadPermission NeededToRead(const Call& call, const std::string& owner) {
    // Used with >= against the stored permission, in code and in SQL alike, which relies on the
    // enum's values growing from the most closed to the most open.
    return owner == call.userId ? ReadPermission::Owner : ReadPermission::Public;
}

bool IsJsonObject(const std::string& text) {
    try {
        return ParseJson(text).is_object();
    } catch (const std::runtime_error&) {
        return false;
    }
}

void RequireWellFormed(const api::StorageObject& object) {
    // Both names are bounded because they form the key under which the object is found again.
    for (const std::string& name : {object.collection, object.key}) {
        Require(!name.empty() && name.size() <= Call::NAME_BYTES, BAD_REQUEST, "bad collection or key");
    }
    // The size is tested before the parsing, so an oversized text is refused without the work of
    // reading it.
    Require(object.value.size() <= VALUE_BYTES, TOO_LARGE, "the value is too large");
    Require(IsJsonObject(object.value), BAD_REQUEST, "the value is not a JSON object");
}

/// The members of a list argument, each as a call of its own so that they are checked like arguments.
std::vector<Call> Items(const Call& call, const char* name) {
    Require(call.Has(name) && call.arguments[name].is_array(), BAD_REQUEST, "the list is missing");
    Require(call.arguments[name].size() <= Call::MAX_ITEMS, TOO_LARGE, "the list is too long");
    std::vector<Call> items;
    // Each item keeps the world, user and connection of the request and swaps only the arguments,
    // so Text and Number work on it as on a whole call.
    for (const Json& item : call.arguments[name]) items.push_back({call.world, call.userId, call.connection, item});
    return items;
}

Json Write(Call& call) {
    for (const Call& item : Items(call, "objects")) {
        // No limit is set for the value here, so that RequireWellFormed alone judges its size and
        // answers TOO_LARGE.
        api::StorageObject object{item.Text("collection"), item.Text("key"), item.Text("value", SIZE_MAX)};
        // A permission that is left out keeps the default of StorageObject, even if the stored
        // object had another one, since the write replaces both.
        if (item.Has("permissionRead")) object.permissionRead = ReadPermission(item.Number("permissionRead", 0, 2));
        if (item.Has("permissionWrite")) object.permissionWrite = WritePermission(item.Number("permissionWrite", 0, 1));
        // The owner is the caller and is not read from the item, so players can write only under
        // their own id.
        object.userId = call.userId;
        RequireWellFormed(object);
        // The permission test below cannot cover this, because it looks at the stored object:
        // before a first referral there is none, and a player could otherwise create the list.
        Require(object.collection != "referrals", FORBIDDEN, "only the server writes this collection");
        const auto old = FindObject(call.world, {object.collection, object.key, object.userId});
        Require(!old || old->permissionWrite == WritePermission::Owner, FORBIDDEN, "the object is read-only");
        StoreObject(call.world, object);
    }
    return {};
}

Json Read(Call& call) {
    Json objects = Json::array();
    for (const Call& item : Items(call, "ids")) {
        const auto object = FindObject(call.world, {item.Text("collection"), item.Text("key"), item.Text("userId")});
        // An object that the caller may not read is left out just like one that does not exist, so
        // the reply does not reveal the difference.
        if (object && object->permissionRead >= NeededToRead(call, object->userId)) objects.push_back(*object);
    }
    return {{"objects", objects}};
}

Json List(Call& call) {
    const std::string collection = call.Text("collection");
    const std::string owner = call.Text("userId");
    // The permission is part of the query, so hidden objects take no place on the page. With a
    // limit of 10 it asks for 11 keys, and the extra one shows that another page follows.
    std::vector<Row> keys = call.world.db.All(
        "SELECT key FROM storage WHERE owner = ? AND collection = ? AND readers >= ? AND key > ? ORDER BY key LIMIT ?",
        owner, collection, NeededToRead(call, owner), call.Text("cursor"), call.Limit() + 1);
    api::StorageList list;
    // The last key is the cursor, which works because the query sorts by key and continues
    // strictly after it.
    if (TrimToPage(keys, call.Limit())) list.cursor = keys.back().Text(0);
    // The lookup is dereferenced without a test, as its key was just selected for the same owner
    // and collection.
    for (const Row& key : keys) list.objects.push_back(*FindObject(call.world, {collection, key.Text(0), owner}));
    return list;
}

Json UpdateOnlineStorage(Call& call) {
    const api::StorageObject object{.collection = call.Text("collection"),
                                    .key = call.Text("key"),
                                    .value = call.Text("val", SIZE_MAX),
                                    .userId = call.Text("userID")};
    // The HTTP key stands for no player, so the owner comes from the arguments and is held to one
    // account and one collection.
    Require(object.userId == QA_USER && object.collection == QA_COLLECTION, FORBIDDEN,
            "the HTTP key writes only the QA account's saves");
    RequireWellFormed(object);
    StoreObject(call.world, object);
    return Json::object();
}

}  // namespace

void StoreObject(World& world, const api::StorageObject& object) {
    // The numbered parameters let the update reuse the values of the insert. Permissions are
    // overwritten too, and a conflict adds 1 to the version: an object at version 4 becomes 5.
    world.db.Run(
        "INSERT INTO storage (owner, collection, key, value, readers, writers, updated) VALUES (?1, ?2, ?3, ?4, ?5, "
        "?6, ?7) "
        "ON CONFLICT DO UPDATE SET value = ?4, readers = ?5, writers = ?6, updated = ?7, version = version + 1",
        object.userId, object.collection, object.key, object.value, object.permissionRead, object.permissionWrite,
        world.Seconds());
}

Json LoadObject(World& world, const api::StorageId& id) {
    const auto object = FindObject(world, id);
    // A missing record gives an empty object, so callers can ask for a member with a default and
    // need no separate test.
    return object ? ParseJson(object->value) : Json::object();
}

// Lists all objects of the user, including those that only the server may read.
Json ListForConsole(World& world, const std::string& userId) {
    Json objects = Json::array();
    for (const Row& row : world.db.All(
             "SELECT collection, key, value, updated FROM storage WHERE owner = ? ORDER BY collection, key", userId)) {
        objects.push_back({{"collection", row.Text(0)},
                           {"key", row.Text(1)},
                           {"user_id", userId},
                           {"value", row.Text(2)},
                           {"update_time", TimeText(row.Number(3))}});
    }
    return {{"objects", objects}};
}

void AddStorageRoutes(Routes& routes) {
    routes.http["/v2/storage/write"] = Write;
    routes.http["/v2/storage/read"] = Read;
    routes.http["/v2/storage/list"] = List;
    routes.procedures["update_online_storage"] = {Caller::HttpKey, UpdateOnlineStorage};
}

}  // namespace gb::server
