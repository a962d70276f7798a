/*
 * Plays a match through its on-screen controls and reads back what the player would see: skill
 * buttons, the stick, the kill feed, the plates over robots and bases, and objects that fade when
 * they are in the way. Input goes in through simulated touches or direct changes to a robot, and
 * the results are read from texts, positions and opacities. Many checks depend on time, so the
 * waits are chosen to fall clearly before or after a change. Positions are compared on the screen
 * where the view matters and in the world where the robot does.
 */
#include "app/ui/UIManager.h"
#include "app/util/Util.h"
#include "battle/BattleTest.h"
#include "battle/hud/BaseFloatingView.h"
#include "battle/hud/CharacterFloatingView.h"
#include "battle/hud/GameplayView.h"
#include "battle/hud/KillLogItem.h"
#include "battle/hud/SkillButton.h"
#include "battle/hud/SkillView.h"
#include "battle/hud/VirtualJoystick.h"
#include "battle/match/CameraController.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gb {
namespace {

class HudTest : public BattleTest {
protected:
    GameplayView& Screen() const { return *Match().gameplayView; }
    VirtualJoystick& Stick() const { return *Screen().virtualJoystick; }
    // The named child must exist and carry a Text, as neither is checked.
    static std::string TextOf(const Component& root, std::string_view name) {
        return root.Object()->Find(name)->Get<Text>()->text;
    }
};

TEST_F(HudTest, ASkillButtonFollowsEnergyAndCooldown) {
    CharacterController& robot = Robot(0);
    SkillButton& button = *Screen().skillView->buttons.at(0);
    const int cost = static_cast<int>(robot.skills[0]->energyConsumption);
    // One short of the cost. Setting the field does not redraw the button, hence the call to
    // Refresh, whereas AddEnergy below redraws it by itself.
    robot.characterStatus.energy = cost - 1;
    button.Refresh();
    EXPECT_EQ(button.lastAnim, "Insufficient");
    robot.AddEnergy(1);
    EXPECT_EQ(button.lastAnim, "Ready") << "a battery refreshes the bar";

    // The fill grows over the cooldown, whose length is the longest time left that it has been shown.
    Image& fill = *button.Object()->Find("coolDownImageFill")->Get<Image>();
    // The fill is 1 - delay / longest: 10 starts at 0, 5 gives 0.5 and 0.5 gives 0.95. 20 is
    // longer than anything before and starts again at 0, after which 15 gives 1 - 15 / 20 = 0.25.
    const std::vector<std::pair<float, float>> delays{{10, 0}, {5, 0.5f}, {0.5f, 0.95f}, {20, 0}, {15, 0.25f}};
    for (const auto& [delay, filled] : delays) {
        button.ShowSkillDelay(delay);
        EXPECT_EQ(button.lastAnim, "Cooldown");
        EXPECT_NEAR(fill.fillAmount, filled, 1e-5) << delay;
    }
    button.DisableSkillDelay();
    // The energy still covers the cost, so the button goes back to ready and not to insufficient.
    EXPECT_EQ(button.lastAnim, "Ready");
}

TEST_F(HudTest, TheStickSteersTheRobotAtOnceInTheWayItIsPushed) {
    CharacterController& robot = Put(0, {0, 0, 0});
    const Vec2 rest = Player::CenterOf(Stick().joystickBackgroundTransform->Object());
    const Vec2 landing = rest + Vec2(-60, 40);
    player.Press(landing);
    EXPECT_EQ(Stick().direction, Vec3(0)) << "a thumb in the very middle of where it lands";
    EXPECT_NEAR(glm::distance(Player::CenterOf(Stick().joystickBackgroundTransform->Object()), landing), 0, 1)
        << "the stick jumps to the thumb";

    // Up the screen is away from the camera, the world's +z. Far pushes and slight ones steer alike.
    const std::vector<std::pair<Vec2, Vec3>> pushes{
        {{30, 0}, {1, 0, 0}}, {{0, 400}, {0, 0, 1}}, {{-5, -5}, {-0.7071f, 0, -0.7071f}}};
    // Each push is measured from the landing point, not from the push before. Direction has length
    // 1 whatever the distance: (-5, -5) is 7.07 long and gives -0.7071 on both axes.
    for (const auto& [push, expected] : pushes) {
        player.MoveTo(landing + push);
        EXPECT_NEAR(glm::distance(Stick().direction, expected), 0, 1e-3) << push.x << " " << push.y;
        const Vec2 knob = Stick().joystickTransform->AnchoredPosition();
        // The screen's own limit.
        EXPECT_LE(std::max(std::abs(knob.x), std::abs(knob.y)), 90) << "the knob stays on the stick";
    }

    player.MoveTo(landing + Vec2(200, 0));
    // Measured once the stick is pushed; 0.3 in a tenth of a second asks for an average speed of 3
    // from the very start.
    const float start = Where(robot).x;
    test.Wait(0.1);
    EXPECT_GT(Where(robot).x - start, 0.3f) << "the robot moves off within a tenth of a second";
    player.Release();
    // Checked without a frame in between, so letting go has to stop the steering at once.
    EXPECT_EQ(Stick().direction, Vec3(0));
    EXPECT_NEAR(glm::distance(Player::CenterOf(Stick().joystickBackgroundTransform->Object()), rest), 0, 1);
}

TEST_F(HudTest, TheRobotAndItsCameraGlideEvenlyBetweenPhysicsSteps) {
    // Frames at 60 a second fall between steps at 50: each is drawn where its own moment lies.
    CharacterController& robot = Put(0, {-12, 0, 0});
    const Vec2 stick = Player::CenterOf(Stick().joystickBackgroundTransform->Object());
    player.Press(stick);
    player.MoveTo(stick + Vec2(100, 0));
    // Leaves the speeding up behind, so that the strides below are taken at a steady speed.
    test.Wait(0.5);
    const SceneObject& camera = *Game().cameraController->Object();
    std::vector<float> strides;
    for (int frame = 0; frame < 30; ++frame) {
        const float before = Where(robot).x;
        test.Step();
        strides.push_back(Where(robot).x - before);
        // Compared within the same frame: a camera that followed one frame late would be off by a
        // whole stride.
        EXPECT_NEAR(camera.Position().x - Where(robot).x, 0, 1e-3) << "the camera keeps the robot still on screen";
    }
    player.Release();
    const auto [least, most] = std::ranges::minmax(strides);
    // Fifty steps spread over sixty frames leave some frames without one. A robot drawn just where
    // its last step left it would not move in those, and the shortest stride would be 0.
    EXPECT_GT(least, 0);
    EXPECT_LT(most - least, 0.1f * most) << "no frame lurches or stalls";
}

TEST_F(HudTest, TheFeedNamesTheFallenAndReusesItsRows) {
    // Keeps the fallen down, so that a respawn does not interfere with the later checks.
    Match().disableRespawn = true;
    SceneObject& feed = *Screen().rootKillLog;
    // Lists the visible rows in their order in the feed, as "killer > target", or as the target
    // alone when the killer's text is hidden. Used-up rows stay as inactive children and are
    // skipped.
    const auto shown = [&] {
        std::vector<std::string> rows;
        for (const KillLogItem* row : feed.GetAllInChildren<KillLogItem>()) {
            if (!row->Object()->IsActive()) continue;
            const bool hasKiller = row->Object()->Find("killerText")->IsActive();
            rows.push_back((hasKiller ? TextOf(*row, "killerText") + " > " : "") + TextOf(*row, "targetText"));
        }
        return rows;
    };

    // Far more than the 500 health that Put gives, so one hit is enough. There is no attacker, so
    // the row names no killer.
    Put(1, {5, 0, 0}).DamageTaken(1e6, nullptr, KillType::Base);
    // Sets the two rows a second apart, so that their ends can be told apart.
    test.Wait(1);
    Put(2, {5, 0, 5}).DamageTaken(1e6, &Robot(0), KillType::Crunch);
    EXPECT_EQ(shown(), (std::vector{Robot(1).playerName, Robot(0).playerName + " > " + Robot(2).playerName}));
    // The first has gone, with its short slide out; the second is half a second from going.
    test.Wait(Screen().killLogDuration - 0.5);
    // The first row is now half a second past its time and the second half a second short of it.
    EXPECT_EQ(shown(), (std::vector{Robot(0).playerName + " > " + Robot(2).playerName})) << "each row keeps its time";
    test.Wait(1);
    EXPECT_TRUE(shown().empty());

    // Counts inactive rows too, so a newly made one would show up as a larger number.
    const size_t made = feed.GetAllInChildren<KillLogItem>().size();
    Put(3, {5, 0, -5}).DamageTaken(1e6, &Robot(0), KillType::Rocket);
    EXPECT_EQ(shown(), (std::vector{Robot(0).playerName + " > " + Robot(3).playerName}));
    EXPECT_EQ(feed.GetAllInChildren<KillLogItem>().size(), made) << "a free row is taken again";
}

TEST_F(HudTest, OverheadViewsStayWithTheirOwnersAndMakeRoomForOneAnother) {
    // Takes the owner's place through canvas coordinates into the space that the views' own
    // positions use, so that the two can be subtracted.
    const auto onScreen = [&](const SceneObject& owner) {
        const RectTransform& canvas = *Game().ui->canvasRect;
        return Vec2(canvas.Object()->LocalToWorld(Vec3(Util::GetUIPosition(owner.Position(), canvas), 0)));
    };
    // Offsets from each owner on the screen.
    const auto hangs = [&] {
        // Robots come first and bases after them, so the index of a robot's offset is its id,
        // which the last check relies on.
        std::vector<Vec2> offsets;
        for (const CharacterFloatingView* view : Screen().characterFloatingView) {
            offsets.push_back(Vec2(view->Object()->Position()) - onScreen(*view->character->Object()));
        }
        for (size_t i = 0; i < Screen().baseFloatingView.size(); ++i) {
            offsets.push_back(Vec2(Screen().baseFloatingView[i]->Object()->Position()) - onScreen(*Base(i).Object()));
        }
        return offsets;
    };
    const std::vector<Vec2> apart = hangs();

    // The camera draws back, as it does to show the whole arena: each view hangs as far from its owner, give or take
    // the room it makes for others, which the closer arena changes a little.
    Camera& camera = *Game().cameraController->camera;
    // Everything in the world now appears at a third of its size. Offsets fixed in the world would
    // shrink with it, while these have to stay as they are on the screen.
    camera.orthographicSize *= 3;
    test.Step();
    const std::vector<Vec2> drawnBack = hangs();
    for (size_t i = 0; i < apart.size(); ++i) {
        EXPECT_LT(glm::distance(drawnBack[i], apart[i]), 5) << "view " << i;
    }
    // Back to the first zoom, since the crowded offsets are compared with those taken there.
    camera.orthographicSize /= 3;

    // Three robots side by side beside a rover: their plates stack, each over its own robot.
    const Vec3 rover = Where(Base(1));
    // The robots stand at -1, 0 and +1 beside the base's middle, too close for their plates to
    // hang in their usual places without covering one another.
    for (int id : {1, 2, 3}) Put(id, rover + Vec3(static_cast<float>(id - 2), 0, -3));
    test.Wait(1);
    std::vector<Area> plates;
    for (int id : {1, 2, 3}) plates.push_back(Screen().characterFloatingView.at(id)->Footprint());
    plates.push_back(Screen().baseFloatingView.at(1)->Footprint());
    for (size_t i = 0; i < plates.size(); ++i) {
        for (size_t j = i + 1; j < plates.size(); ++j) {
            const Area both = plates[i].Intersection(plates[j]);
            // Plates may touch: an overlap counts when it is at least 1 both wide and high.
            EXPECT_TRUE(both.size.x < 1 || both.size.y < 1) << "plates " << i << " and " << j << " overlap";
        }
    }
    const std::vector<Vec2> crowded = hangs();
    for (int id : {1, 2, 3}) {
        // Just the sideways offset is compared, because plates make room by moving up or down.
        EXPECT_NEAR(crowded[id].x, apart[id].x, 0.5f) << "robot " << id << "'s plate stays over it";
    }
}

TEST_F(HudTest, WhatHidesThePlayersRobotFadesAndComesBackWhenItHasDrivenOn) {
    // The faintest model decides, so one faded part is enough to count as faded; an object with no
    // models counts as solid.
    const auto opacity = [](const StageObject& object) {
        float least = 1;
        for (const Model* model : object.Object()->GetAllInChildren<Model>()) least = std::min(least, model->Opacity());
        return least;
    };
    CharacterController& robot = Put(0, {0, 0, 0});
    // The camera looks north and down: a tree just south of the robot stands in front of it.
    const StageObject& tree = Put(ObjectType::Tree, {0, 0, -2.5f});
    const StageObject& rover = Base(0);
    test.Wait(0.5);
    EXPECT_LT(opacity(tree), 0.5f);
    EXPECT_EQ(opacity(rover), 1) << "what is not in the way stays solid";

    // Parked in its rover.
    robot.SetPosition(Where(rover), FromEuler(Vec3(0)));
    // Time enough for both fades: the tree must be fully solid again while the rover, now around
    // the robot, turns faint.
    test.Wait(0.5);
    EXPECT_EQ(opacity(tree), 1);
    EXPECT_LT(opacity(rover), 0.5f);
}

TEST_F(HudTest, TheOverheadHealthRoundsUpAndNeverShowsBelowZero) {
    CharacterController& robot = Put(1, {5, 0, 0});
    const CharacterFloatingView& view = *Screen().characterFloatingView.at(1);
    for (const auto& [health, shown] : std::vector<std::pair<float, std::string>>{{0.2f, "1"}, {499.5f, "500"}}) {
        robot.characterStatus.currentHealth = health;
        // Adding nothing leaves the health as set but redraws the plate. 0.2 is shown as 1, so a
        // robot that still has some health does not appear to have none.
        robot.AddHealth(0);
        EXPECT_EQ(TextOf(view, "textHealthValue"), shown);
    }
    robot.characterStatus.currentHealth = 10;
    // The hit takes 10 down by 35, and the plate must show 0 and not -25.
    robot.DamageTaken(35, nullptr, KillType::Bump);
    EXPECT_EQ(TextOf(view, "textHealthValue"), "0");
}

}  // namespace
}  // namespace gb
