/*
 * Declares journal-backed versions of the analytics, attribution, engagement and publisher
 * interfaces. Each holds a reference to a Journal that it does not own, so the journal has to
 * outlive it. The analytics class also keeps a user id, properties and a collection switch between
 * calls, and the attribution class keeps a file path and its latest data. The other two carry no
 * state beyond the reference.
 */
#pragma once

#include <filesystem>

#include "engine/flow/Routine.h"
#include "platform/Tracking.h"
#include "platform/desktop/DesktopSettings.h"

// The tracking services' twins, each of which writes to the journal under its own outlet's name.
namespace gb {

class Journal;

class JournalAnalytics final : public Analytics {
public:
    explicit JournalAnalytics(Journal& journal) : journal(journal) {}

    void SetCollectionEnabled(bool enabled) override;
    // Only stores the id; nothing is written to the journal at this point.
    void SetUserId(const std::string& id) override { userId = id; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const TextMap& parameters) override;

private:
    Journal& journal;
    std::string userId;
    TextMap userProperties;
    // Starts as false, so a new object is not collecting until it is told to.
    bool collects = false;
};

/// Attributes the install as the settings say.
class JournalAttribution final : public Attribution, public Tracked {
public:
    JournalAttribution(Journal& journal, std::filesystem::path file, const DesktopSettings& settings);

    void Start(const Config& config) override;
    void SetDeviceToken(const std::string& token) override;
    void TrackEvent(const AttributionEvent& event) override;

private:
    Routine ReportChange();

    Journal& journal;
    /// Keeps the attribution last reported.
    std::filesystem::path file;
    AttributionData attribution;
};

class JournalEngagement final : public Engagement {
public:
    explicit JournalEngagement(Journal& journal) : journal(journal) {}

    void Start(const std::string& key, const std::string& collectUrl, const std::string& engageUrl,
               const std::string& userId) override;

private:
    Journal& journal;
};

class JournalPublisher final : public PublisherAnalytics {
public:
    explicit JournalPublisher(Journal& journal) : journal(journal) {}

    void Send(const std::string& event, Json data) override;

private:
    Journal& journal;
};

}  // namespace gb
