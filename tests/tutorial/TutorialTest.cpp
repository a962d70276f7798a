/*
 * Runs the tutorials inside the booted game: how progress is found and reported, how the overlay
 * shows and hides its parts, and how lessons resume after a restart or an error. Tests make a
 * tutorial due by clearing the flags of its record, let the game run on with Wait or WaitFor, and
 * then look at currTutorial, IsDone, the currency and the screen. Some set up a TutorialManager of
 * their own, which works on the same user records as the game's.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "app/ShellTest.h"
#include "app/config/Parameter.h"
#include "app/save/UserData.h"
#include "app/ui/UIStates.h"
#include "app/util/Util.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "garage/inventory/Inventories.h"
#include "garage/rewards/MilestoneManager.h"
#include "playtest/scenarios/Services.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/overlay/DialoguePopup.h"
#include "tutorial/overlay/TutorialPointer.h"
#include "tutorial/overlay/TutorialUI.h"

namespace gb {

namespace {

struct Tutorial : ShellTest {
    Tutorial() {
        Boot();
        WaitFor(GameState::MainMenu);
    }

    TutorialUI& Overlay() const { return *Ui().tutorialUI; }
};

TEST_F(Tutorial, ProgressIsFoundByHashAndAMissingRecordStartsAfresh) {
    std::vector<TutorialData>& records = User().tutorialDatas;
    // A changed hash leaves Level2 without a record, and the reversal makes positions useless, so
    // only a search by hash can find the others.
    records.at(static_cast<size_t>(TutorialEvent::Level2)).hashString = Util::Hash("Retired");
    std::ranges::reverse(records);

    TutorialManager manager;
    manager.Init(Game());
    // The count is still 8, so the fresh record for Level2 took the place of the unknown one.
    EXPECT_EQ(records.size(), 8u);
    EXPECT_TRUE(manager.IsDone(TutorialEvent::Intro));
    EXPECT_FALSE(manager.IsDone(TutorialEvent::Level2));
    EXPECT_TRUE(manager.IsDone(TutorialEvent::Level3_2));
    EXPECT_EQ(Game().stateToGoInInit, GameState::Gameplay);
}

TEST_F(Tutorial, SkippingAllReportsTheEndOfEachUnfinishedTutorialOnce) {
    using enum TutorialEvent;
    std::vector<TutorialData>& records = User().tutorialDatas;
    for (const TutorialEvent tutorial : {Garage, Milestone, Level5})
        records.at(static_cast<size_t>(tutorial)).flags = 0;
    TutorialManager manager;
    manager.Init(Game());
    // As the garage walkthrough does once its part is fitted, without reporting.
    manager.HandleOf(Garage).Data().flags = Parameter::TUTORIAL_FINISHED_FLAG;
    // Its end is reported here, and not again below.
    manager.FinishTutorial(manager.HandleOf(Level5));
    const auto ends = [&] { return JournalEvents(test, "analytics", "tutorial_end").size(); };

    // The count is taken after Level5 has been reported, so only what the skip adds is measured.
    const size_t before = ends();
    manager.SkipAllTutorial();
    // The two are Garage, which was finished without a report, and Milestone, which was not
    // finished at all.
    EXPECT_EQ(ends(), before + 2);
    EXPECT_TRUE(manager.IsDone(Milestone));
    manager.SkipAllTutorial();
    EXPECT_EQ(ends(), before + 2);
}

TEST_F(Tutorial, AHideDoesNotTakeAwayWhatIsShownAfterIt) {
    const auto show = [&] {
        Overlay().ShowHintHand(HandDirection::Up, Vec2(0));
        Overlay().ShowSpotLight(Vec2(0), Vec2(300));
        Overlay().ShowTutorialText(Vec2(0), Vec2(0), "Hello", "Pip", false, SpeakerExpression::Default);
    };
    const auto shown = [&] {
        return std::vector<bool>{Overlay().imageHand->IsLive(), Overlay().tutorialText->IsLive(),
                                 Overlay().Object()->Find("spotLight")->IsActiveInHierarchy()};
    };
    show();
    test.Wait(1);
    Overlay().HideAll();
    // The parts are shown again just 0.1 seconds after the hide, and the full second that follows
    // gives a belated hide the time to take them away.
    test.Wait(0.1);
    show();
    test.Wait(1);
    EXPECT_THAT(shown(), testing::Each(true));

    // With nothing shown afterwards the same hide has to work, or the check above would pass for a
    // HideAll that does nothing.
    Overlay().HideAll();
    test.Wait(1);
    EXPECT_THAT(shown(), testing::Each(false));
}

TEST_F(Tutorial, SparePointersStayHiddenAndTheCoverTakesOneTap) {
    // One target needs one pointer, so the second in the list has to stay hidden.
    Overlay().ShowPointerMultiple({SceneObject::Create("target")});
    EXPECT_TRUE(Overlay().pointer.at(0)->IsLive());
    EXPECT_FALSE(Overlay().pointer.at(1)->IsLive());
    Overlay().HidePointer();

    int taps = 0;
    Overlay().SetOnCoverClick([&] { ++taps; });
    test.Wait(1);
    // The click handler is good for one tap, so the second must not reach it.
    player.TapAt({540, 900});
    player.TapAt({540, 900});
    EXPECT_EQ(taps, 1);
}

TEST_F(Tutorial, AnArrowWaitsBesideTheSpeechCardNotUnderIt) {
    SceneObject* farAway = SceneObject::Create("target");
    farAway->SetPosition({400, 0, 400});
    Overlay().ShowPointer(farAway);
    test.Wait(1);
    SceneObject& arrow = *Overlay().pointer.at(0)->Object();
    // The arrow's place without a card is kept, both to put the card right on top of it and to
    // compare with at the end.
    const Vec2 alone(arrow.LocalPosition());
    const Vec2 origin = Overlay().Rect().WorldArea().Center();

    Overlay().ShowTutorialText(alone, {860, 270}, "Hello", "Pip", false, SpeakerExpression::Default);
    test.Wait(1);
    Area card = Overlay().dialoguePopup->Rect().WorldArea();
    // The card's area is in world coordinates and the arrow's position counts from the overlay's
    // centre, so the centre is taken off before the two are compared.
    card.min -= origin;
    EXPECT_FALSE(card.Contains(Vec2(arrow.LocalPosition())));
    // Making way for the card must not push the arrow off the overlay.
    EXPECT_TRUE(Overlay().Rect().LocalArea().Contains(Vec2(arrow.LocalPosition())));

    Overlay().HideTutorialText();
    test.Wait(1);
    // Once the card is gone the arrow returns to where it was, to within one unit.
    EXPECT_LT(glm::distance(Vec2(arrow.LocalPosition()), alone), 1.0f);
}

TEST_F(Tutorial, TheGarageLessonPaysItsScrapOnceThoughSavedAndStartedAgain) {
    // User() is asked anew on each call, because the game is restarted in this test and a
    // reference from before would not outlive that.
    const auto scrap = [&] {
        return User().currencyInventories.at(static_cast<size_t>(CurrencyType::ScrapMaterials)).count;
    };
    const auto awaitTheLesson = [&] {
        test.WaitFor("the garage lesson", [&] { return Game().tutorial->currTutorial == TutorialEvent::Garage; });
        test.Wait(1);
    };
    const int before = scrap();
    Game().tutorial->HandleOf(TutorialEvent::Garage).Data().flags = 0;
    awaitTheLesson();
    // The scrap is paid when the lesson starts, not when it ends.
    EXPECT_EQ(scrap(), before + 1000);

    // As closing the window does.
    test.Game().Save();
    // The save holds the scrap but a lesson that is not done, so the next boot starts the lesson
    // again, and it must notice that it has paid.
    test.KillGame();
    Boot();
    awaitTheLesson();
    EXPECT_EQ(scrap(), before + 1000);
    // The repeated lesson has to reach a usable point even though it skips the payment.
    EXPECT_TRUE(Player::CanTap(Player::Find("buttonResearch")));
}

// A lesson that throws is not recorded as done: it comes again at its trigger's next turn, and pays nothing twice.
TEST_F(Tutorial, AThrownLessonIsTakenUpAgainWhenItsTriggerComesRoundAndPaysOnce) {
    const auto scrap = [&] {
        return User().currencyInventories.at(static_cast<size_t>(CurrencyType::ScrapMaterials)).count;
    };
    std::vector<GarageInventoryData>& blueprints =
        User().garageInventories.at(static_cast<size_t>(GarageInventoryType::Blueprint)).data;
    const int before = scrap();
    Game().tutorial->HandleOf(TutorialEvent::Garage).Data().flags = 0;
    test.WaitFor("the garage lesson", [&] { return Game().tutorial->currTutorial == TutorialEvent::Garage; });
    test.Wait(1);

    // With no blueprint to show, the research step throws.
    const std::vector<GarageInventoryData> held = std::exchange(blueprints, {});
    // This is the name libstdc++ puts in the message when at() is out of range. The error is
    // announced before the tap that causes it.
    test.ExpectError("_M_range_check");
    player.TapAt(Player::CenterOf(Player::Find("buttonResearch")));
    test.WaitFor("the lesson to stop", [&] { return !Game().tutorial->running; });
    EXPECT_FALSE(Game().tutorial->IsDone(TutorialEvent::Garage));
    test.Wait(1);
    EXPECT_FALSE(Overlay().imageHand->IsLive());
    // TutorialEvent_Count stands for no tutorial. The second's wait above gives the lesson the
    // chance to restart wrongly.
    EXPECT_EQ(Game().tutorial->currTutorial, TutorialEvent::TutorialEvent_Count) << "not again on the same screen";

    blueprints = held;
    // Leaving the main menu and coming back is what brings the trigger round again.
    Ui().ChangeState(GameState::LevelMenu);
    WaitFor(GameState::LevelMenu);
    Ui().ChangeState(GameState::MainMenu);
    test.WaitFor("the lesson again", [&] { return Game().tutorial->currTutorial == TutorialEvent::Garage; });
    test.Wait(1);
    // Two starts of the lesson have paid 1000 in all.
    EXPECT_EQ(scrap(), before + 1000);
    EXPECT_TRUE(Player::CanTap(Player::Find("buttonResearch")));
}

TEST_F(Tutorial, TheThirdMatchEndsAtOnceWhenItsTrophiesWereSavedBeforeARestart) {
    // The trophies are there while the record says not done, which is the state a restart between
    // the two would leave.
    Game().milestoneManager->AddTrophies(80);
    for (const TutorialEvent tutorial : {TutorialEvent::Level3, TutorialEvent::Level3_2})
        Game().tutorial->HandleOf(tutorial).Data().flags = 0;
    // This is far too short to play a match, so Level3 can only have ended by itself.
    test.Wait(0.2);
    EXPECT_TRUE(Game().tutorial->IsDone(TutorialEvent::Level3));
    // Not won, so the next easy match is still to come.
    EXPECT_EQ(Game().tutorial->currTutorial, TutorialEvent::Level3_2);
}

// This test uses the plain fixture, so it has to boot the game and wait for the menu itself.
TEST_F(ShellTest, MilestoneWalkEndsAtOnceWhenTheRewardIsAlreadyClaimed) {
    Boot();
    WaitFor(GameState::MainMenu);
    Game().milestoneManager->AddTrophies(80);
    // The reward is marked as claimed beforehand, so the walk has nothing left for the player to
    // collect.
    Game().milestoneManager->SaveClaimedState(0, true);
    Game().tutorial->HandleOf(TutorialEvent::Milestone).Data().flags = 0;
    test.Wait(0.2);
    EXPECT_TRUE(Game().tutorial->IsDone(TutorialEvent::Milestone));
    // A walk that ended halfway could leave the menu blocked, so the play button must take a tap.
    EXPECT_TRUE(Player::CanTap(Player::Find("buttonPlay")));
}

}  // namespace

}  // namespace gb
