/*
 * Plain data records for geolocation, server settings, referrals and promo codes, each naming its
 * members in GB_FIELDS so that generic record code can walk them. A new member has to be added to
 * that list as well as declared. The flags start as false, so a reply that was never filled in
 * claims neither success nor a forced update.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Record.h"

// The payloads of the game server's queries.
namespace gb {

struct GetGeolocationResponse {
    GB_FIELDS(region, country);

    std::string region;
    std::string country;
};

struct GetServerSettingsResponse {
    GB_FIELDS(version, forceUpdate);

    std::string version;
    bool forceUpdate = false;
};

struct AddReferralRequest {
    GB_FIELDS(referralId, installedId);

    std::string referralId;
    std::string installedId;
};

struct AddReferralResponse {
    GB_FIELDS(success, referredIds);

    bool success = false;
    std::vector<std::string> referredIds;
};

struct ResetReferralResponse {
    GB_FIELDS(success);

    bool success = false;
};

struct GetReferralResponse {
    GB_FIELDS(installedIds);

    std::vector<std::string> installedIds;
};

struct ClaimPromoCodeRequest {
    GB_FIELDS(promoCodeId);

    std::string promoCodeId;
};

struct ClaimPromoCodeResponse {
    GB_FIELDS(success, data);

    bool success = false;
    std::string data;
};

}  // namespace gb
