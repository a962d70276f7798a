#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Tracking.h"

namespace gb {

/// What analytics remembers between runs. The names of the fields are the keys of the save; times are seconds since
/// 1970.
struct TrackingData {
    GB_FIELDS(playTimeActiveInSeconds, playTimeTotalInSeconds, watchVideoCount, watchInterstitialCount,
              virtualItemSpendCount, playTimeFirstSessionInMinutes, startingTime, installTime, spendGemsCount,
              spendGemsOrder, getGemsCount, getGemsOrder, sentFirstSession, sentABTest, sessionEndOrder, pauseTimestamp,
              sessionID, sessionNumber, sendTrackEventOrder, installVersion, abTestTreatment, attribution, lottoOrder,
              dogStashOrder, petUnlockOrder, coinSpendOnDailyMissionItem, coinSpendOnDailyMissionPacket,
              timerChestLevelPlayed, timerChestLevelLost, totalDiceRolled, diceFTUEStep, stampRatingWon,
              useAddCardCount, useWildCardCount, lastMissionStartBegTime, stringLevelVariants, lastDiceEventID,
              adjustEventSent);

    /// Makes it the record of an install that happens now.
    void Init(const std::string& inInstallVersion);
    void InitFromOtherData(const TrackingData& other) { *this = other; }

    static int64_t GetCurrentTime();
    /// Adds the time since the last mark to the total, and sets a new one.
    void SetStartTime();
    void GenerateNewSessionID();

    int playTimeActiveInSeconds = 0;
    /// The active time, and all the time between marks besides.
    int playTimeTotalInSeconds = 0;
    int virtualItemSpendCount = 0;
    double playTimeFirstSessionInMinutes = 0;
    /// The last mark; 0 when there is none.
    int64_t startingTime = 0;
    int64_t installTime = 0;
    int spendGemsCount = 0;
    int spendGemsOrder = 0;
    int getGemsCount = 0;
    int getGemsOrder = 0;
    bool sentFirstSession = false;
    bool sentABTest = false;
    int sessionEndOrder = 0;
    /// After a pause, the game clock's milliseconds.
    int64_t pauseTimestamp = 0;
    std::string sessionID;
    int sessionNumber = 0;
    int sendTrackEventOrder = 0;
    std::string installVersion;
    std::string abTestTreatment = "null";
    AttributionData attribution;

    // Part of the stored record, though nothing in this game changes them.
    int watchVideoCount = 0, watchInterstitialCount = 0;
    int lottoOrder = 0, dogStashOrder = 0, petUnlockOrder = 0;
    int coinSpendOnDailyMissionItem = 0, coinSpendOnDailyMissionPacket = 0;
    int timerChestLevelPlayed = 0, timerChestLevelLost = 0;
    int totalDiceRolled = 0, diceFTUEStep = 0, stampRatingWon = 0, useAddCardCount = 0, useWildCardCount = 0;
    std::string lastMissionStartBegTime, stringLevelVariants, lastDiceEventID;
    std::vector<std::string> adjustEventSent;
};

}  // namespace gb
