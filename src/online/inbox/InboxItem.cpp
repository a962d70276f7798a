/*
 * Turns an inbox item's text into values: a reward becomes a gift amount, and the validity times
 * become optional dates.
 */
#include "online/inbox/InboxItem.h"

#include "engine/core/ParseText.h"

namespace gb {

namespace {

std::optional<TimeUtil::DateTime> ReadTime(const std::string& text) {
    constexpr std::string_view FORM = "yyyy-MM-dd HH:mm:ss";
    // Anything under 19 characters, such as an empty field, means no time.
    if (text.size() < FORM.size()) return std::nullopt;
    return TimeUtil::ParseDatetime(text, FORM);
}

}  // namespace

void InboxGift::ParseData(int val, std::string_view type) {
    // The names must match exactly; for any other type the gift stays as it was.
    int* amount = type == "GEM" ? &gem : type == "MONEY" ? &money : type == "TIMEWARP" ? &timewarp : nullptr;
    if (!amount) return;
    *amount = val;
    hasGift = true;
}

void InboxGift::AddGiftFrom(const InboxGift& gift) {
    gem += gift.gem;
    money += gift.money;
    timewarp += gift.timewarp;
}

void InboxItem::ParseGift(std::string_view reward) {
    const size_t comma = reward.find(',');
    if (comma == reward.npos) return;
    const std::string_view rest = reward.substr(comma + 1);
    // "50,GEM,x" sets gem to 50: the type ends at the second comma, and only the number is
    // trimmed.
    gift.ParseData(ParseText<int>(Trim(reward.substr(0, comma))), rest.substr(0, rest.find(',')));
}

std::optional<TimeUtil::DateTime> InboxItem::ValidFrom() const {
    return ReadTime(valid_from);
}

std::optional<TimeUtil::DateTime> InboxItem::ValidTo() const {
    return ReadTime(valid_to);
}

}  // namespace gb
