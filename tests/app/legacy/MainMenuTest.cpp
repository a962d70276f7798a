/*
 * Drives the old main menu with taps and a drag, and checks the chosen robot, the number of robots
 * shown and the turn of their container.
 */
#include "app/legacy/MainMenu.h"

#include "app/ShellTest.h"
#include "battle/robot/BotManager.h"
#include "battle/robot/BotView.h"
#include "engine/assets/Resources.h"

namespace gb {

namespace {

using OldMainMenu = ShellTest;

TEST_F(OldMainMenu, TheCarouselWrapsAndTheRobotTurnsWithADrag) {
    test.StartGame();
    // The template is swapped before the game is ready, so that the MainMenu state builds this
    // screen.
    Ui().garagePrefab = Resources::Load<Template>("Screens/MainMenu");
    WaitUntilReady();
    Ui().ChangeState(GameState::MainMenu);
    WaitFor(GameState::MainMenu);
    const MainMenu& menu = *Ui().CurrentScreen<MainMenu>();
    const auto shown = [&] { return menu.Object()->GetAllInChildren<BotView>().size(); };

    player.Tap("buttonNextChara");
    // With one robot the next one is the same again.
    EXPECT_EQ(User().currentUsedBot, 0);
    EXPECT_EQ(shown(), 1u);

    Game().botManager->AddBotToCollection("B02");
    Game().botManager->AddBotToCollection("B03");
    player.Tap("buttonPrevChara");
    // One step back from 0 wraps to the last of three robots, 2.
    EXPECT_EQ(User().currentUsedBot, 2);
    EXPECT_EQ(shown(), 3u);

    test.Wait(1);
    const float before = menu.botContainer->LocalEulerAngles().y;
    player.Press({600, 1100});
    player.MoveTo({500, 1100});
    // A drag of 100 to the left turns the container by 20 degrees, 0.2 for each unit.
    EXPECT_NEAR(menu.botContainer->LocalEulerAngles().y - before, 20, 0.01f);
}

}  // namespace

}  // namespace gb
