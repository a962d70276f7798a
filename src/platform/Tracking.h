#pragma once

#include <string>

#include "engine/core/Record.h"
#include "engine/core/Signal.h"
#include "engine/core/Singleton.h"
#include "platform/TextMap.h"

// The outside services that the game reports to. The host owns one of each. Main thread only.
namespace gb {

/// The mobile backend's analytics. It collects nothing until it is switched on.
class Analytics : public Singleton<Analytics> {
public:
    virtual ~Analytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const TextMap& parameters) = 0;
};

/// Where an install came from.
struct AttributionData {
    GB_FIELDS(name, network, campaign, label, adId);
    bool operator==(const AttributionData&) const = default;

    /// The tracker's; "Organic" when the player came by no link.
    std::string name;
    std::string network;
    std::string campaign;
    std::string label;
    std::string adId;
};

struct AttributionEvent {
    std::string token;
    TextMap callbackParameters;
};

class Attribution : public Singleton<Attribution> {
public:
    struct Config {
        std::string appToken;
        std::string environment;
        bool writesLog = false;
        bool sendsInBackground = false;
        TextMap sessionParameters;
    };

    virtual ~Attribution() = default;

    virtual void Start(const Config& config) = 0;
    virtual void SetDeviceToken(const std::string& token) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;

    /// Some time after Start, when it differs from the one last reported.
    Signal<const AttributionData&> onAttributionChanged;
};

/// The second analytics service, which is only ever started.
class Engagement : public Singleton<Engagement> {
public:
    virtual ~Engagement() = default;

    virtual void Start(const std::string& key, const std::string& collectUrl, const std::string& engageUrl,
                       const std::string& userId) = 0;
};

/// The publisher's events: missions, achievements, exchanges and ads. It has no switch.
class PublisherAnalytics : public Singleton<PublisherAnalytics> {
public:
    virtual ~PublisherAnalytics() = default;

    virtual void Send(const std::string& event, Json data = Json::object()) = 0;
};

}  // namespace gb
