/*
 * Answers a set of small remote procedures that share little but their data sources: the clock and
 * settings of the world, seeded lists in the private collection, and a few tables. Referrals live
 * in storage as one record per inviter, which is read, extended and written back whole. The route
 * table at the end decides who may call each procedure.
 */
#include "localserver/features/Services.h"

#include <algorithm>
#include <cctype>

#include "localserver/features/Accounts.h"
#include "localserver/features/Notifications.h"
#include "localserver/features/Regions.h"
#include "localserver/features/Seeds.h"
#include "localserver/features/Storage.h"

namespace gb::server {
namespace {

constexpr size_t MAX_REFERRALS = 1000;
constexpr int KEPT_EVENTS = 5000;

// A seed that was not planted loads as an empty object, so the caller gets an empty list and its
// loop does nothing.
Json SeededList(World& world, const char* key) {
    return LoadObject(world, {PRIVATE_COLLECTION, key}).value("data", Json::array());
}

// Replaces the whole record, so the caller passes the full list and not just the new id. The owner
// may read it, but clients cannot write it.
void StoreReferrals(World& world, const std::string& userId, const std::vector<std::string>& installedIds) {
    StoreObject(world, {"referrals", "data", DumpJson({{"installedIds", installedIds}}), api::ReadPermission::Owner,
                        api::WritePermission::Server, userId});
}

Json GetTime(Call& call) {
    return {{"timestamp", std::to_string(call.world.now)}};
}

Json GetGeolocation(Call& call) {
    std::string country = call.Text("forceCountry");
    if (country.empty()) country = call.world.settings.country;
    // RegionOf knows capitals only. The cast is needed because toupper is undefined for negative
    // values, which a plain char can hold for bytes above 127.
    for (char& letter : country) letter = std::toupper(static_cast<unsigned char>(letter));
    return {{"region", RegionOf(country)}, {"country", country}};
}

Json GetServerSettings(Call& call) {
    const std::string version = call.Text("version");
    // Stays false for a version that the list does not name. If a version is listed twice, the
    // later entry decides.
    bool forceUpdate = false;
    for (const Json& entry : SeededList(call.world, "versions")) {
        if (entry.value("version", "") == version) forceUpdate = entry.value("forceUpdateAndroid", false);
    }
    return {{"version", version}, {"forceUpdate", forceUpdate}};
}

Json AddReferral(Call& call) {
    const std::string inviter = call.Text("referralId");
    const std::string installedId = call.Text("installedId");
    auto ids = LoadObject(call.world, {"referrals", "data", inviter}).value("installedIds", std::vector<std::string>{});
    // A referral counts once per installed id and only for an existing inviter. At 1000 ids the
    // list is full and further ones are refused with success false.
    const bool added = UserExists(call.world, inviter) && !installedId.empty() && ids.size() < MAX_REFERRALS &&
                       std::ranges::count(ids, installedId) == 0;
    if (added) {
        ids.push_back(installedId);
        StoreReferrals(call.world, inviter, ids);
        NotifyFrom(call.world, inviter, Notice::NewReferral, call.userId);
    }
    // The list is the inviter's private record: anybody else sees only their own entry.
    if (inviter != call.userId) ids.assign(added ? 1 : 0, installedId);
    return {{"success", added}, {"referredIds", ids}};
}

Json ResetReferral(Call& call) {
    StoreReferrals(call.world, call.userId, {});
    return {{"success", true}};
}

Json ClaimPromocode(Call& call) {
    const std::string code = call.Text("promoCodeId");
    for (const Json& promo : SeededList(call.world, "promos")) {
        const std::string endTime = promo.value("endTime", "");
        // The times are compared as text, so an end time must be written in the same form that
        // TimeText gives. A promo without an end time does not expire.
        const bool valid =
            promo.value("code", "") == code && (endTime.empty() || TimeText(call.world.Seconds()) < endTime);
        // The insert is both the check and the claim: it is reached only for a valid promo, and a
        // pair of user and code that is already there is ignored, so a second claim falls through
        // to the failure below.
        if (valid && call.world.db.Run("INSERT OR IGNORE INTO promo_claims VALUES (?, ?)", call.userId, code)) {
            return {{"success", true}, {"data", DumpJson(promo)}};
        }
    }
    return {{"success", false}, {"data", ""}};
}

Json Track(Call& call) {
    Database& db = call.world.db;
    db.Run("INSERT INTO tracked_events (name, payload, created) VALUES (?, ?, ?)", call.Text("event_name"),
           DumpJson(call.arguments), call.world.Seconds());
    // Has to run right after the insert, whose row number it uses. After event 12000 it deletes
    // all up to 7000, which leaves the newest 5000.
    db.Run("DELETE FROM tracked_events WHERE sequence <= last_insert_rowid() - ?", KEPT_EVENTS);
    return Json::object();
}

}  // namespace

// The track procedure takes the HTTP key and no player, so it must not rely on a user id. Those
// open to players alone do use the caller's id.
void AddServiceRoutes(Routes& routes) {
    routes.procedures["get_time"] = {Caller::PlayerOrHttpKey, GetTime};
    routes.procedures["get_geolocation"] = {Caller::PlayerOrHttpKey, GetGeolocation};
    routes.procedures["get_server_settings"] = {Caller::PlayerOrHttpKey, GetServerSettings};
    routes.procedures["add_referral"] = {Caller::Player, AddReferral};
    routes.procedures["reset_referral"] = {Caller::Player, ResetReferral};
    routes.procedures["claim_promocode"] = {Caller::Player, ClaimPromocode};
    routes.procedures["track"] = {Caller::HttpKey, Track};
}

}  // namespace gb::server
