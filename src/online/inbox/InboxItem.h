#pragma once

#include <optional>
#include <string>

#include "app/time/TimeUtil.h"
#include "engine/core/Record.h"

namespace gb {

struct InboxGift {
    /// `type` is "GEM", "MONEY" or "TIMEWARP"; any other changes nothing.
    void ParseData(int val, std::string_view type);
    /// Adds the amounts, and leaves `hasGift` as it is.
    void AddGiftFrom(const InboxGift& gift);

    bool hasGift = false;
    int gem = 0;
    int money = 0;
    int timewarp = 0;
};

/// A message of the inbox service, with its keys.
struct InboxItem {
    GB_FIELDS(info_id, pinned, status, title, message, reward_1, reward_2, reward_3, use_webview, is_claimed, is_read,
              is_checked, url_scheme, link_url, video_url, image, survey_url, target_device, target_fb, os, valid_from,
              valid_to, device_id);

    /// Takes one reward text into `gift`. Throws std::runtime_error when its amount is not a number.
    void ParseGift(std::string_view reward);
    /// None when the text is too short to be a time. Both throw std::runtime_error on a malformed one.
    std::optional<TimeUtil::DateTime> ValidFrom() const;
    std::optional<TimeUtil::DateTime> ValidTo() const;

    int info_id = 0;
    int pinned = 0;
    int status = 0;
    std::string title, message;
    /// Each "amount,type", or empty.
    std::string reward_1, reward_2, reward_3;
    bool use_webview = false;
    bool is_claimed = false;
    bool is_read = false;
    bool is_checked = false;
    std::string url_scheme, link_url, video_url, image, survey_url;
    std::string target_device, target_fb, os;
    /// "yyyy-MM-dd HH:mm:ss".
    std::string valid_from, valid_to;
    std::string device_id;
    InboxGift gift;
};

}  // namespace gb
