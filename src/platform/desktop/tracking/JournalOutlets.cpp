/*
 * Stands in for the outside services by writing what they would be told to one journal, each line
 * tagged with its outlet. Analytics records only while collection is on, whereas the other outlets
 * record unconditionally. Attribution also keeps its data in a file of its own, to tell across
 * runs whether anything has changed.
 */
#include "platform/desktop/tracking/JournalOutlets.h"

#include "platform/desktop/JsonFile.h"
#include "platform/desktop/tracking/Journal.h"
#include "protocol/Secrets.h"

namespace gb {

void JournalAnalytics::SetCollectionEnabled(bool enabled) {
    // The flag is set before the event is logged, so switching on leaves a line and switching off
    // leaves none.
    collects = enabled;
    LogEvent("collection_started", {{"user_id", userId}});
}

void JournalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    const auto [entry, isNew] = userProperties.emplace(name, std::string(value));
    // A property's first value counts as a change although emplace has just stored it; isNew tells
    // that case from a repeat.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    LogEvent("set_user_property", {{name, value}});
}

void JournalAnalytics::LogEvent(const std::string& name, const TextMap& parameters) {
    if (collects) journal.Record("analytics", name, parameters);
}

JournalAttribution::JournalAttribution(Journal& journal, std::filesystem::path file, const DesktopSettings& settings)
    : journal(journal),
      file(std::move(file)),
      attribution{.name = settings.attributionTracker,
                  .network = settings.attributionTracker,
                  .label = settings.attributionLabel} {}

void JournalAttribution::Start(const Config& config) {
    journal.Record("attribution", "session",
                   {{"environment", config.environment}, {"parameters", config.sessionParameters}});
    // Start does not wait for this, so its caller goes on before any change is signalled.
    ReportChange().Start();
}

Routine JournalAttribution::ReportChange() {
    co_await NextFrame();
    const auto reported = LoadJsonFile<AttributionData>(file);
    // The id in the file is kept, so it stays the same from run to run; a new one is made only
    // when there is none.
    attribution.adId = reported.adId.empty() ? RandomUuid() : reported.adId;
    // With unchanged settings a later run finds the same data and stays silent. The signal also
    // depends on the save succeeding, so listeners hear only of data that the next run can compare
    // with.
    if (attribution != reported && SaveJsonFile(file, attribution)) onAttributionChanged.Emit(attribution);
}

void JournalAttribution::SetDeviceToken(const std::string& token) {
    journal.Record("attribution", "device_token", {{"token", token}});
}

void JournalAttribution::TrackEvent(const AttributionEvent& event) {
    journal.Record("attribution", "event", {{"token", event.token}, {"parameters", event.callbackParameters}});
}

// The key is left unnamed and does not reach the journal.
void JournalEngagement::Start(const std::string& /*key*/, const std::string& collectUrl, const std::string& engageUrl,
                              const std::string& userId) {
    journal.Record("engagement", "start", {{"collect", collectUrl}, {"engage", engageUrl}, {"user_id", userId}});
}

void JournalPublisher::Send(const std::string& event, Json data) {
    journal.Record("publisher", event, std::move(data));
}

}  // namespace gb
