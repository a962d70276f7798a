/*
 * Covers how a match is ranked, ended and commented on. The MatchRules tests call the plain
 * ranking, percentage and opponent functions with bare values. The MatchTest ones run a real match
 * on the BattleTest fixture: they fill bases, let time pass with test.Wait and then read the match
 * state and the player's statistics. A state change shows up only after such a wait.
 */
#include "battle/BattleTest.h"
#include "battle/match/EncoreManager.h"
#include "battle/match/Opponents.h"
#include "battle/match/Ranking.h"

namespace gb {
namespace {

using MatchTest = BattleTest;
using testing::ElementsAre;

TEST(MatchRules, TheFullestLeadsAndTiesKeepTheirOrder) {
    std::map<char, int> boxes{{'A', 1}, {'B', 3}, {'C', 6}, {'D', 3}};
    // B and D both hold 3, and D comes out ahead because it was ahead in the ranking passed in.
    std::vector ranking{'A', 'D', 'C', 'B'};
    SettleRanking(ranking, [&](char base) { return boxes[base]; });
    EXPECT_THAT(ranking, ElementsAre('C', 'D', 'B', 'A'));
    // Percentages round down: 299 of 600 is 49.8 and gives 49, so 100 is not shown before a base
    // is full. A base with no room counts as 0 instead of dividing by zero.
    EXPECT_EQ(FillPercentage(299, 600), 49);
    EXPECT_EQ(FillPercentage(999, 1000), 99);
    EXPECT_EQ(FillPercentage(5, 0), 0);
}

TEST(MatchRules, EveryTrophyCountHasOpponents) {
    const auto bands = AIConfig::GetDefault().difficultyConfigs;
    // The trophy counts sit on both sides of each band's edge: 500 still belongs to the lower band
    // and 501 to the next. Counts below zero fall into the first band.
    for (const auto [trophies, easy] : {std::pair{-5, 75}, {500, 75}, {501, 25}, {1000, 25}, {1001, 0}, {INT_MAX, 0}}) {
        const auto pool = DifficultyPool(bands, trophies);
        EXPECT_EQ(pool.size(), 100u);
        EXPECT_EQ(std::ranges::count(pool, AIDifficulty::Easy), easy) << trophies;
    }
    EXPECT_THAT(DifficultyPool({}, 0), ElementsAre(AIDifficulty::Easy));
    EXPECT_THAT(DifficultyPool({{.easyChancePercentage = -3}}, 0), ElementsAre(AIDifficulty::Easy));
    EXPECT_EQ(FreeNameNumber(49, {49, 50, 1}), 2);
}

TEST_F(MatchTest, ALeaderWhoIsRobbedAtTheEndIsRankedByWhatIsLeft) {
    // The bases hold 40, 30, 20 and 10. The robbery leaves the player 5, which is last, so the
    // bots move up to 1, 2 and 3.
    for (int id = 0; id < 4; ++id) Fill(Base(id), 40 - 10 * id);
    Stage().DestroyResource(Base(0), nullptr, 35);
    Match().SyncMatchTimer(100'000);
    test.Wait(0.1);
    EXPECT_EQ(Match().currentMatchState, OfflineMatchState::Finished);
    EXPECT_EQ(Stats().rank, 4);
    EXPECT_THAT(Stats().aiRank, ElementsAre(1, 2, 3));
    EXPECT_EQ(Stats().baseMaterial, 5);
    EXPECT_EQ(Stats().matchPlayTime, Match().setMatchTime);
}

TEST_F(MatchTest, BasesOfDifferentSizesAreRankedByHowFullTheyAre) {
    Base(0).boxCount = 100;
    Base(1).boxCount = 1600;
    // 96 boxes of 1600 are 6 percent and 90 of 100 are 90, so the smaller heap leads. RankOf
    // counts from 0, while the rank in the statistics counts from 1.
    Fill(Base(1), 96);
    Fill(Base(0), 90);
    EXPECT_EQ(Match().RankOf(0), 0);
    EXPECT_EQ(Match().RankOf(1), 1);
}

TEST_F(MatchTest, AFullBaseEndsItUnlessTheClockIsHeld) {
    Fill(Base(2), Base(2).boxCount - 1);
    test.Wait(0.1);
    Match().holdTimer = true;
    // Both ways to end are tried at once, a clock about to run out and a full base, and neither
    // works while the timer is held.
    Match().matchTimer = 0.01f;
    Fill(Base(2), 1);
    test.Wait(0.1);
    EXPECT_EQ(Match().currentMatchState, OfflineMatchState::Playing);
    EXPECT_EQ(Match().matchTimer, 3);
    Match().holdTimer = false;
    test.Wait(0.1);
    EXPECT_EQ(Match().currentMatchState, OfflineMatchState::Finished);
    // Bot 2 wins. The other three bases are empty, and the tie keeps them in id order: the player
    // second, bot 1 third, bot 3 fourth.
    EXPECT_THAT(Stats().aiRank, ElementsAre(3, 1, 4));
}

TEST_F(MatchTest, LeadersAreAnnouncedLateAndNotTooOften) {
    const auto announced = [&] { return Game().encoreManager->lastLeader.Get(); };
    Fill(Base(2), 1);
    test.Wait(19.5);
    EXPECT_EQ(announced(), nullptr);
    test.Wait(1);
    // Base 3 takes the lead at 20.5 seconds, just after robot 2 was announced. At 24.5 the old
    // name still stands, and by 25.5 the new leader is named.
    Fill(Base(3), 2);
    test.Wait(4);
    EXPECT_EQ(announced(), &Robot(2));
    test.Wait(1);
    EXPECT_EQ(announced(), &Robot(3));
}

}  // namespace
}  // namespace gb
