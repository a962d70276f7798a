/*
 * Turns game happenings into named events and passes them to Firebase, Adjust and Facebook through
 * Orvel::Tracking(). InitSlots fills a table of items indexed by TrackingType, and has to run
 * before the methods that look up an item. Those methods write their keys straight into the stored
 * payload, so a key stays in the item until a later call overwrites it. Counters in trackingData
 * rise along the way and give spends and gains their order numbers.
 */
#include <algorithm>

#include "app/framework/Orvel.h"
#include "services/tracking/TrackingHandler.h"
#include "services/tracking/TrackingManager.h"

namespace gb {

namespace {

constexpr char VIRTUAL_ITEM_CURRENCY[] = "Gems";
/// The spends, counted from the install, that have an event of their own.
constexpr std::array<int, 7> NOTABLE_SPENDS{1, 3, 5, 7, 10, 15, 20};

}  // namespace

// The types that BasicItem, TrackABCohort and TrackUnlockLevel look up must be registered here,
// because those callers count on a filled slot.
void TrackingHandler::InitSlots() {
    using enum TrackingType;
    InitTrackingItem(PlayTimeActive, "playtime_active");
    InitTrackingItem(SessionBegin, "session_begin");
    InitTrackingItem(SessionEnd, "session_end");
    InitTrackingItem(Retained, "retained");
    InitTrackingItem(GameplayReady, "gameplay_ready");
    InitTrackingItem(ABCohort, "ab_cohort");
    InitTrackingItem(FirstSession, "first_session");
    InitTrackingItem(SpendGems, "spend_gems");
    InitTrackingItem(GetGems, "get_gems");
    InitTrackingItem(UnlockLevel, "unlock_level");
    InitTrackingItem(TutorialStart, "tutorial_start");
    InitTrackingItem(TutorialEnd, "tutorial_end");
    // This name also becomes part of another one: TrackVirtualItem appends it to make
    // "player_spendVCurrency_gems".
    InitTrackingItem(VirtualGems, "gems");
    InitTrackingItem(VirtualCoin2, "virtual_coin_2");
}

// Registering a type a second time replaces its item, along with the payload gathered so far. A
// type beyond the table makes at() throw.
void TrackingHandler::InitTrackingItem(TrackingType trackingType, const std::string& inEventName,
                                       const std::string& adjustToken) {
    TrackingItem& item = trackingItems.at(static_cast<size_t>(trackingType)).emplace();
    item.eventName = inEventName;
    // With an empty token adjustEvent stays unset, and TrackAdjustEvent then skips the item.
    if (!adjustToken.empty()) item.adjustEvent.emplace().token = adjustToken;
}

// Gives null both for a type beyond the table and for a slot that was not registered, so callers
// can treat the two alike. The pointer leads into the table itself, and writes through it last.
TrackingItem* TrackingHandler::GetTrackingItem(TrackingType trackingType) {
    const auto slot = static_cast<size_t>(trackingType);
    return slot < trackingItems.size() && trackingItems[slot] ? &*trackingItems[slot] : nullptr;
}

// The strict counterpart of GetTrackingItem: at() and value() throw where that one gives null. The
// playtimes are refreshed on each call, so the caller only adds the keys of its own event.
TrackingItem& TrackingHandler::BasicItem(TrackingType type) {
    TrackingItem& item = trackingItems.at(static_cast<size_t>(type)).value();
    FillPayloadBasic(item.payload);
    return item;
}

void TrackingHandler::FillPayloadBasic(TextMap& payload) const {
    payload["playtime_active"] = FormatOne(trackingData.playTimeActiveInSeconds);
    payload["playtime_total"] = FormatOne(trackingData.playTimeTotalInSeconds);
}

void TrackingHandler::TrackGeneric(const TrackingItem& item) {
    TrackFirebaseEvent(item.eventName, item.payload);
    TrackAdjustEvent(item);
    Orvel::Tracking().TrackFacebookEvent(item.eventName, item.payload);
}

// The order number rises even while tracking is switched off, since the manager drops the event
// without telling the caller.
void TrackingHandler::TrackFirebaseEvent(const std::string& eventName, const TextMap& payload) {
    Orvel::Tracking().TrackFirebaseEvent(eventName, payload);
    ++trackingData.sendTrackEventOrder;
}

void TrackingHandler::TrackFirebaseAndKafka(const std::string& eventName, const TextMap& payload) {
    Orvel::Tracking().TrackFirebaseEvent(eventName, payload);
}

// Only items registered with a token reach Adjust.
void TrackingHandler::TrackAdjustEvent(const TrackingItem& item) {
    if (item.adjustEvent) Orvel::Tracking().TrackAdjustEvent(item.eventName, *item.adjustEvent);
}

void TrackingHandler::TrackGameplayReady() {
    const TrackingItem& item = BasicItem(TrackingType::GameplayReady);
    TrackFirebaseEvent(item.eventName, item.payload);
}

// The cohort goes out once: the flag is set after the send, and later calls return at once, even
// with another treatment name.
void TrackingHandler::TrackABCohort(const std::string& abTestTreatment) {
    if (trackingData.sentABTest) return;
    TrackingItem& item = *GetTrackingItem(TrackingType::ABCohort);
    item.payload["ab_treatment_name"] = abTestTreatment;
    TrackFirebaseEvent(item.eventName, item.payload);
    trackingData.sentABTest = true;
}

void TrackingHandler::TrackTutorialStart(int /*tutorialOrder*/, const std::string& /*tutorialName*/,
                                         int64_t /*tutorialTime*/) {
    TrackGeneric(BasicItem(TrackingType::TutorialStart));
}

void TrackingHandler::TrackTutorialEnd(int /*tutorialOrder*/, const std::string& /*tutorialName*/,
                                       int64_t /*tutorialTime*/) {
    TrackGeneric(BasicItem(TrackingType::TutorialEnd));
}

// An unregistered type returns before the spend counter moves, so it leaves no gap in order_spend.
// The level and the order are sent as text in the payload.
void TrackingHandler::TrackVirtualItem(TrackingType type, int cost, int quantity, int level,
                                       const std::string& /*source*/) {
    TrackingItem* item = GetTrackingItem(type);
    if (!item) return;
    item->payload["fb_level"] = FormatOne(level);
    // One counter serves all the virtual types, so the order runs across them. It is raised before
    // use: a count of 4 reports 5.
    item->payload["order_spend"] = FormatOne(++trackingData.virtualItemSpendCount);
    item->payload["item_spend"] = item->eventName;
    Orvel::Tracking().TrackFirebaseVirtualItem(item->eventName, VIRTUAL_ITEM_CURRENCY, cost, quantity);
    TrackFirebaseEvent("player_spendVCurrency_" + item->eventName, item->payload);
    TrackAdjustEvent(*item);
    Orvel::Tracking().TrackFacebookEvent("fb_mobile_spent_credits", item->payload);
}

// Sends a spend twice over, first as a virtual item bought at cost 1 and level 1 with the amount
// as quantity, then as a gem spend. With spendGemsOrder at 2, spending 50 makes the order 3 and
// adds 50 to spendGemsCount.
void TrackingHandler::TrackSpendGems(int amount, const std::string& source) {
    // Kept in a local so that the payload and the check for notable spends use the same number.
    const int order = ++trackingData.spendGemsOrder;
    trackingData.spendGemsCount += amount;
    TrackVirtualItem(TrackingType::VirtualGems, 1, amount, 1, source);

    TrackingItem& item = BasicItem(TrackingType::SpendGems);
    item.payload["spend_gems_name"] = source;
    item.payload["spend_gems_amount"] = FormatOne(amount);
    item.payload["spend_gems_order"] = FormatOne(order);
    TrackFirebaseEvent(item.eventName, item.payload);
    TrackAdjustEvent(item);
    Orvel::Tracking().TrackFacebookEvent("spend_gems_" + source, item.payload);
    // Order 3 is in the list and also sends "spend_gems_3_times"; order 4 is not and sends nothing
    // more.
    if (std::ranges::count(NOTABLE_SPENDS, order) > 0)
        Orvel::Tracking().TrackFacebookEvent(Format("spend_gems_{0}_times", order), {});
}

void TrackingHandler::TrackGetGems(int amount, const std::string& source) {
    trackingData.getGemsCount += amount;
    TrackingItem& item = BasicItem(TrackingType::GetGems);
    item.payload["get_gems_source"] = source;
    item.payload["get_gems_amount"] = FormatOne(amount);
    item.payload["get_gems_order"] = FormatOne(++trackingData.getGemsOrder);
    TrackFirebaseEvent(item.eventName, item.payload);
}

// The level is part of the event name, so level 5 goes to Firebase and Facebook as
// "unlock_level_5". Adjust gets the item's own event instead, whatever the level.
void TrackingHandler::TrackUnlockLevel(int level, int score) {
    const std::string name = Format("unlock_level_{0}", level);
    TrackingItem& item = *GetTrackingItem(TrackingType::UnlockLevel);
    item.payload["fb_level"] = FormatOne(level);
    item.payload["score"] = FormatOne(score);
    item.payload["level_order"] = FormatOne(level);
    TrackFirebaseEvent(name, item.payload);
    TrackAdjustEvent(item);
    Orvel::Tracking().TrackFacebookEvent(name, item.payload);
    Orvel::Tracking().TrackFacebookEvent("fb_mobile_level_achieved", item.payload);
}

// Types without an item are ignored quietly, so callers need not check first.
void TrackingHandler::TrackEvent(TrackingType type, const std::string& val) {
    TrackingItem* item = GetTrackingItem(type);
    if (!item) return;
    item->payload["val"] = val;
    TrackGeneric(*item);
}

// Custom events share one token and are told apart by evName. A payload entry called evName would
// replace the name given here.
void TrackingHandler::TrackAdjustCustomEvent(const std::string& eventName, const TextMap& payload) {
    AttributionEvent event{adjustCustomEventToken, {{"evName", eventName}}};
    for (const auto& [key, value] : payload) event.callbackParameters[key] = value;
    // Written after the payload is copied, so an "env" entry from the caller cannot win.
    event.callbackParameters["env"] = "prod";
    Orvel::Tracking().TrackAdjustEvent("custom_event", event);
}

}  // namespace gb
