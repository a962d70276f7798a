#pragma once

#include <string>

#include "engine/core/Record.h"

namespace gb {

/// A message of the inbox service, with its keys.
struct InboxItem {
    GB_FIELDS(info_id, pinned, status, title, message, reward_1, reward_2, reward_3, use_webview, is_claimed, is_read,
              is_checked, url_scheme, link_url, video_url, image, survey_url, target_device, target_fb, os, valid_from,
              valid_to, device_id);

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
};

}  // namespace gb
