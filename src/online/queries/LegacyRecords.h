/*
 * Plain records that pass to and from JSON for an older web service: guilds, inbox, leaderboards,
 * cloud saves, daily events, consent and error logs. Each struct lists its fields in GB_FIELDS and
 * declares them again below, so a field added in one place has to be added in the other.
 * OnlineManager builds the inbox, daily event, consent and error log requests, and reads the two
 * guild results out of reply text. Several requests are filled by position, so the order of their
 * members matters as much as their names.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "online/inbox/InboxItem.h"

// The requests and replies of the older web service, with its keys.
namespace gb {

// Read from the text of a create call that succeeded; when the call fails, the callback gets no
// record at all. So success is the service's own verdict inside a reply that did arrive.
struct CreateGuildResult {
    GB_FIELDS(success, guildID, errorCode, errorMessage);

    bool success = false;
    int guildID = 0;
    std::string errorCode;
    std::string errorMessage;
};

// guildID is text here but a number in CreateGuildResult. The members erroCode and erroMessage are
// spelled as the record lists them, so renaming them means changing GB_FIELDS too.
struct GuildJoinResult {
    GB_FIELDS(success, guildID, erroCode, erroMessage);

    bool success = false;
    std::string guildID;
    std::string erroCode;
    std::string erroMessage;
};

// ServerGetInbox fills this by member name and leaves facebook_id empty.
struct GetInboxRequest {
    GB_FIELDS(device_id, facebook_id, os, language, limit);

    std::string device_id;
    std::string facebook_id;
    std::string os;
    std::string language;
    int limit = 0;
};

struct GetInboxResponse {
    GB_FIELDS(device_id, facebook_id, os, inbox);

    std::string device_id;
    std::string facebook_id;
    std::string os;
    std::vector<InboxItem> inbox;
};

struct UpdateInboxRequest {
    GB_FIELDS(device_id, facebook_id, info_id, action);

    std::string device_id;
    std::string facebook_id;
    int info_id = 0;
    int action = 0;
};

struct UpdateInboxResponse {
    GB_FIELDS(device_id, info_id, action, affected_row, error, message);

    std::string device_id;
    int info_id = 0;
    int action = 0;
    int affected_row = 0;
    int error = 0;
    std::string message;
};

// The batch form of UpdateInboxRequest: the same two keys hold lists. ServerUpdateMultiInbox
// copies both in the caller's order without comparing their lengths, so keeping them in step is up
// to the caller.
struct UpdateMultiInboxRequest {
    GB_FIELDS(device_id, facebook_id, info_id, action);

    std::string device_id;
    std::string facebook_id;
    std::vector<int> info_id;
    std::vector<int> action;
};

struct UpdateMultiInboxResponse {
    GB_FIELDS(device_id, facebook_id, info_id, action, affected_row, error, message);

    std::string device_id;
    std::string facebook_id;
    std::vector<int> info_id;
    std::vector<int> action;
    int affected_row = 0;
    int error = 0;
    std::string message;
};

struct LeaderboardItem {
    GB_FIELDS(facebook_id, world, country, score, display_name, last_update, ranking);

    std::string facebook_id;
    int world = 0;
    std::string country;
    double score = 0;
    std::string display_name;
    std::string last_update;
    int ranking = 0;
};

struct GetLeaderboardRequest {
    GB_FIELDS(facebook_id, country, limit, renew_cache);

    std::string facebook_id;
    std::string country;
    int limit = 0;
    int renew_cache = 0;
};

struct UpdateLeaderboardRequest {
    GB_FIELDS(facebook_id, country, score, display_name);

    std::string facebook_id;
    std::string country;
    double score = 0;
    std::string display_name;
};

struct UpdateLeaderboardResponse {
    GB_FIELDS(facebook_id, country, score, display_name, affected_row, error, message);

    std::string facebook_id;
    std::string country;
    double score = 0;
    std::string display_name;
    int affected_row = 0;
    int error = 0;
    std::string message;
};

struct CloudSaveItem {
    GB_FIELDS(cloudsave_id, document_id, version_id, data, last_update);

    int cloudsave_id = 0;
    std::string document_id;
    std::string version_id;
    std::string data;
    std::string last_update;
};

struct GetCloudSaveListRequest {
    GB_FIELDS(document_id);

    std::string document_id;
};

struct GetCloudSaveListResponse {
    GB_FIELDS(list);

    std::vector<CloudSaveItem> list;
};

struct UpdateCloudSavePreviewRequest {
    GB_FIELDS(document_id, version_id, data, key);

    std::string document_id;
    std::string version_id;
    std::string data;
    std::string key;
};

struct UpdateCloudSavePreviewResponse {
    GB_FIELDS(affected_row, error, message);

    int affected_row = 0;
    int error = 0;
    std::string message;
};

// Callbacks get this inside a std::optional, so "no event" is told apart from an event whose
// numbers are all 0.
struct DailyEventItem {
    GB_FIELDS(eventId, world, targetId, val, bannerImage, thumbnailImage, resultImage, typedName, timestamp);

    int eventId = 0;
    int world = 0;
    int targetId = 0;
    double val = 0;
    std::string bannerImage;
    std::string thumbnailImage;
    std::string resultImage;
    std::string typedName;
    int64_t timestamp = 0;
};

// Filled by position in ServerGetDailyEvent. All five members are strings, so a changed order
// would still compile and put values under the wrong keys.
struct GetDailyEventRequest {
    GB_FIELDS(version, device_id, swrve_id, os, language);

    std::string version;
    std::string device_id;
    std::string swrve_id;
    std::string os;
    std::string language;
};

struct GetDailyEventResponse {
    GB_FIELDS(data, error);

    DailyEventItem data;
    int error = 0;
};

// Filled by position in ServerUpdateDailyEvent. The three strings at the end can be swapped
// without a compile error, so keep their order.
struct UpdateDailyEventRequest {
    GB_FIELDS(event_id, event_value, device_id, swrve_id, os);

    int event_id = 0;
    int64_t event_value = 0;
    std::string device_id;
    std::string swrve_id;
    std::string os;
};

struct UpdateDailyEventResponse {
    GB_FIELDS(eventId, error);

    int eventId = 0;
    int error = 0;
};

// Filled by position too: swrve_id has to stay ahead of helpshift_id, since both are strings.
struct UpdateGDPRAnalyticsRequest {
    GB_FIELDS(analytics_enabled, swrve_id, helpshift_id);

    bool analytics_enabled = false;
    std::string swrve_id;
    std::string helpshift_id;
};

struct UpdateGDPRFacebookRequest {
    GB_FIELDS(facebook_enabled, fb_id);

    bool facebook_enabled = false;
    std::string fb_id;
};

// Five strings filled by position in ServerLogError. OnlineHandler gives the social network id as
// user_id, which is "" before any login.
struct LogErrorRequest {
    GB_FIELDS(user_id, version, error_name, stack_trace, os);

    std::string user_id;
    std::string version;
    std::string error_name;
    std::string stack_trace;
    std::string os;
};

// error is text here, while the inbox and daily event replies hold it as a number.
struct LogErrorResponse {
    GB_FIELDS(error, message);

    std::string error;
    std::string message;
};

struct GetLTVTypeResponse {
    GB_FIELDS(playerType, offeringType, progressType, totalPoint);

    int playerType = 0;
    int offeringType = 0;
    int progressType = 0;
    int totalPoint = 0;
};

struct GetTimeResponse {
    GB_FIELDS(time, timestamp);

    std::string time;
    int64_t timestamp = 0;
};

struct SetTimeRequest {
    GB_FIELDS(time);

    std::string time;
};

struct SetTimeResponse {
    GB_FIELDS(server_time, update_time);

    std::string server_time;
    std::string update_time;
};

struct ProfanityRequest {
    GB_FIELDS(message);

    std::string message;
};

}  // namespace gb
