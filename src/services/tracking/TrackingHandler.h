#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "battle/skills/SkillType.h"
#include "garage/inventory/PartType.h"
#include "garage/inventory/Reward.h"
#include "services/tracking/TrackingData.h"
#include "services/tracking/UserProperties.h"

namespace gb {

class GameSupport;
class Main;
struct PartsDB;

GB_ENUM(TrackingType, PlayTimeActive, SessionBegin, SessionEnd, Retained, GameplayReady, ABCohort, FirstSession,
        SpendGems = 9, GetGems, UnlockLevel, TutorialStart = 13, TutorialEnd, TrackingTypeVirtualCoin, VirtualGems,
        VirtualCoin2, TrackingTypeVirtualCoinCount, TrackingTypeCount);

/// An event's slot. The payload keeps what earlier sends put into it.
struct TrackingItem {
    std::string eventName;
    TextMap payload;
    std::optional<AttributionEvent> adjustEvent;
};

/// The game's analytics; one .cpp a topic. It only reads the game, and draws none of its random numbers.
class TrackingHandler : public Tracked {
public:
    // Sessions

    /// Loads the record and begins a session.
    void Init(Main& inMain);
    /// Starts the services.
    void InitTracking();
    void Update(float dtSec);
    void TrackSessionBegin(bool fromNotif);
    void TrackSessionEnd();
    /// `now` is the game clock's. A long pause begins a new session.
    void OnResume(int64_t now);
    void UpdateUserProperties();

    void UpdateHelpshiftMetaData(const TextMap& configMap);
    void ShowFAQs();
    void ShowConversations();
    void TestCrash();
    void TestException();

    // Slots (TrackingHandlerEvents.cpp). Sending one that is empty does nothing.

    void InitTrackingItem(TrackingType trackingType, const std::string& inEventName,
                          const std::string& adjustToken = "");
    /// Null for an empty slot.
    TrackingItem* GetTrackingItem(TrackingType trackingType);
    void FillPayloadBasic(TextMap& payload) const;
    /// To all three outlets.
    void TrackGeneric(const TrackingItem& item);
    /// Counts in `sendTrackEventOrder`, which the next one does not.
    void TrackFirebaseEvent(const std::string& eventName, const TextMap& payload);
    void TrackFirebaseAndKafka(const std::string& eventName, const TextMap& payload);
    void TrackAdjustEvent(const TrackingItem& item);

    void TrackGameplayReady();
    /// Once an install.
    void TrackABCohort(const std::string& abTestTreatment);
    void TrackTutorialStart(int tutorialOrder, const std::string& tutorialName, int64_t tutorialTime);
    void TrackTutorialEnd(int tutorialOrder, const std::string& tutorialName, int64_t tutorialTime);
    void TrackVirtualItem(TrackingType type, int cost, int quantity, int level, const std::string& source);
    void TrackSpendGems(int amount, const std::string& source);
    void TrackGetGems(int amount, const std::string& source);
    void TrackUnlockLevel(int level, int score);
    void TrackEvent(TrackingType type, const std::string& val);
    void TrackAdjustCustomEvent(const std::string& eventName, const TextMap& payload);

    // The publisher's events (TrackingHandlerPublisher.cpp), which are sent whether or not tracking is on

    void TrackNewPlayer();
    void TrackGameStarted();
    void TrackGameEnded();
    void TrackMissionStarted(const std::string& missionType, const std::string& missionName, Json additionalData = {});
    void TrackMissionStep(int missionStepNum, const std::string& missionStepName);
    void TrackMissionCompleted(const std::string& missionType, const std::string& missionName, int score,
                               const std::vector<Reward>& matchRewards = {}, const std::string& rewardName = "",
                               Json additionalData = {});
    void TrackAchievement(const std::string& milestoneNumber, const std::vector<Reward>& matchRewards);
    /// An exchange within the game.
    void TrackInAppPurchase(const std::string& location, const std::string& transactionName,
                            const std::string& transactionType, const std::vector<Reward>& listProductSpent,
                            const std::vector<Reward>& listProductReceived, Json additionalData);

    Json PartInfo(const PartsDB& partsDB) const;
    Json GetSkillInfo(SkillType skillType) const;
    Json GetProductFromRewardList(const std::vector<Reward>& rewards) const;
    std::string GetRewardName(const Reward& reward) const;
    std::string GetRewardType(const Reward& reward) const;

    // What is told of the current match (TrackingHandlerMatch.cpp)

    /// Once its arena and robots are set up.
    Json AIBattleStartAdditionalData() const;
    Json AIBattleEndAdditionalData(int rank) const;
    /// Of the player's robot; every value is "" for a skill that it lacks.
    Json GetSkillInfo(int skillIndex) const;
    std::vector<std::string> CurrentMatchAIType() const;
    std::vector<std::string> CurrentMatchAIDifficulty() const;
    std::vector<std::string> CurrentBotParts(PartType type) const;

    TrackingData trackingData;
    UserProperties userProperties;
    /// Since this run began.
    int playTimeSessionInSeconds = 0;

private:
    void InitSlots();
    /// One of the slots that InitSlots fills, with the play times set.
    TrackingItem& BasicItem(TrackingType type);
    void TrackRetention();
    void OnReceivedAttributionData(const AttributionData& attribution);
    Json Mission(const std::string& missionType, const std::string& missionName) const;
    /// Null for a currency.
    const PartsDB* PartOf(const Reward& reward) const;

    Handle<Main> main;
    Handle<GameSupport> gameSupport;
    std::array<std::optional<TrackingItem>, static_cast<size_t>(TrackingType::TrackingTypeCount)> trackingItems;
    std::string adjustCustomEventToken;
    float dtBuff = 0;
    /// Of the last play-time tick, in seconds since 1970; 0 before the first.
    int64_t lastRecordedTime = 0;
};

}  // namespace gb
