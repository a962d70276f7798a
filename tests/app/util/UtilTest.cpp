/*
 * Holds plain helpers to exact results: hashes, short amounts and sizes, wrapped configurations,
 * durations, dates and seeded random draws. No game is booted for this. The random tests set their
 * own seeds, and the last one runs a second generator from the same seed in step with the first,
 * working out from its draws what the code under test should have done.
 */
#include "app/util/Util.h"

#include <gmock/gmock.h>

#include "app/time/TimeUtil.h"
#include "app/util/Collections.h"
#include "app/util/Compression.h"
#include "app/util/NumberText.h"

namespace gb {

namespace {

TEST(Util, HashIsTheOneThatSavesHold) {
    EXPECT_EQ(Util::Hash("abc"), 4082485056u);
    // The low byte of U+0161 is 0x61, which is the letter a, so both strings hash alike.
    EXPECT_EQ(Util::Hash("xšy"), Util::Hash("xay")) << "U+0161 counts as its low byte";
}

TEST(Util, WritesAmountsAndSizesShort) {
    // The unit is chosen before rounding, so 999,999,999 becomes 1,000M and does not move up a
    // unit. 12.345 keeps two decimals while 50.4 keeps none, and a negative amount is written out
    // in full.
    const std::pair<double, const char*> amounts[] = {
        {0, "0"},    {12.345, "12.35"},       {49.999, "50"}, {50.4, "50"},           {999'999, "999,999"},
        {1e6, "1M"}, {999'999'999, "1,000M"}, {1e15, "1aa"},  {12'345'678, "12.35M"}, {-2e6, "-2,000,000"},
    };
    for (const auto& [value, text] : amounts) EXPECT_EQ(Util::CurrencyToString(value), text);
    EXPECT_EQ(Util::FileSize(1023), "1023B");
    EXPECT_EQ(Util::FileSize(1536), "1.5KB");
    // TB is the last unit, so 1024 of them are not carried any further.
    EXPECT_EQ(Util::FileSize(std::pow(1024.0, 5)), "1024TB");
}

TEST(Util, AConfigurationSurvivesItsWrapper) {
    const std::string wrapped = Util::CompressConfigData(R"({"lastEdit":"é"})");
    EXPECT_THAT(wrapped, testing::StartsWith(R"({"data":")"));
    EXPECT_EQ(Util::DecompressConfigData(wrapped), R"({"lastEdit":"é"})");
    EXPECT_THROW(Util::DecompressConfigData("{}"), std::runtime_error);
}

TEST(TimeUtil, WritesDurations) {
    using namespace TimeUtil;
    // One day, hour, minute and second: 86,400,000 + 3,600,000 + 60,000 + 1,000 ms.
    constexpr int64_t ONE_OF_EACH = 90'061'000;
    EXPECT_EQ(ToCountdownString(59'999), "00:59");
    // This is 1 h 2 min 5 s; the short form drops the hour, and the 999 ms above are cut off, not
    // rounded up.
    EXPECT_EQ(ToCountdownString(3'725'000), "02:05");
    EXPECT_EQ(ToCountdownStringLong(3'723'000), "01:02:03");
    EXPECT_EQ(ToCountdownStringLong(5000), "05");
    EXPECT_EQ(ToTimeString(ONE_OF_EACH), "25:01:01");
    EXPECT_EQ(NewToTimeString(ONE_OF_EACH), "1d 1h");
    EXPECT_EQ(NewToTimeString(0), "0s");
    EXPECT_EQ(NewToTimeString(hourMS), "1h");
    EXPECT_EQ(ToLongDigitalString(2 * dayMS + minuteMS), "2days 1minute");
}

TEST(TimeUtil, ReadsTheDatesItWrites) {
    using namespace TimeUtil;
    const DateTime time = ServerStringToDatetime("2024-02-29T09:05:07Z") + std::chrono::milliseconds(42);
    // The hour is written without a leading zero, and the reader has to take it back in that form.
    EXPECT_EQ(DatetimeToString(time), "2024-02-29T9:05:07.042Z");
    EXPECT_EQ(StringToDatetime(DatetimeToString(time)), time);
    EXPECT_EQ(ToDateString(time.time_since_epoch().count(), true), "29/02/2024 09:05:07");
    EXPECT_FALSE(IsValidStringToDatetime("2023-02-29T19:05:07.042Z"));
    // 29 February 2024 is a Thursday: asking for Thursday gives the same day, and asking for
    // Wednesday goes forward six days.
    EXPECT_EQ(GetNextWeekday(time, std::chrono::Thursday), time);
    EXPECT_EQ(GetNextWeekday(time, std::chrono::Wednesday), time + std::chrono::days(6));
}

TEST(RandomManager, FollowsXorshift128Plus) {
    RandomManager random;
    random.SetRandomSeed(1, 2);
    // Worked through: 1 ^ (1 << 23) = 8388609; XOR with itself shifted right by 17, which is 64,
    // and with the second word 2 gives 8388675; adding 2 gives 8388677.
    EXPECT_EQ(random.NextRandom(), 8388677);
    EXPECT_EQ(random.NextRandom(), 33554692);
}

TEST(RandomManager, NeverLeavesItsRange) {
    // With a second word of 0, this first word draws -2^31, which has no positive twin.
    constexpr uint64_t DRAWS_LOWEST = 0x1040002080004000;
    RandomManager random;
    random.SetRandomSeed(DRAWS_LOWEST, 0);
    EXPECT_EQ(random.NextRandom(), INT_MAX);

    EXPECT_EQ(random.NextRandomRange(4, 4), 4);
    // Equal or reversed bounds give back the first one.
    EXPECT_EQ(random.NextRandomRange(4, 1), 4);
    EXPECT_EQ(random.NextRandomRange(0.5f, 0.5f), 0.5f);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_THAT(random.NextRandomRange(-0.5f, 3.0f), testing::AllOf(testing::Ge(-0.5f), testing::Lt(3.0f)));
    }
}

TEST(RandomManager, ChancesAndShufflesFollowTheDraws) {
    RandomManager random;
    RandomManager twin;
    random.SetRandomSeed(-7);
    twin.SetRandomSeed(-7);
    std::vector<int> one{1};
    // A single item must use up no draw, or random would run one ahead of its twin from here on.
    Util::Shuffle(one, random);
    for (int i = 0; i < 300; ++i) {
        const int percent = twin.NextRandom() % 100;
        // The weights add up to 80: 0 to 29 picks entry 0, 30 to 59 entry 1, 60 to 79 entry 2, and
        // the remaining 80 to 99 falls back to entry 0. A draw of 65 gives 65 / 30 = 2.
        ASSERT_EQ(random.RandomChanceList({30, 30, 20}), percent < 80 ? percent / 30 : 0);
    }

    std::vector<int> items = Util::CreateIntArray(0, 3);
    std::vector<int> expected = items;
    Util::Shuffle(items, random);
    // The shuffle works from the back with one draw for each swap: any of three items goes to
    // index 2, then one of the first two to index 1.
    std::swap(expected[twin.NextRandom() % 3], expected[2]);
    std::swap(expected[twin.NextRandom() % 2], expected[1]);
    EXPECT_EQ(items, expected);
}

}  // namespace

}  // namespace gb
