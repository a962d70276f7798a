/*
 * Puts spheres on rigid bodies and box colliders into small scenes, lets the engine run, and
 * compares the reported contacts and final places with what is expected. A probe component on the
 * bodies and boxes turns contact callbacks into readable notes and can run a test's own code in
 * the middle of a callback or a step. The arithmetic in the tests rests on fifty physics steps and
 * sixty frames a second, and on box extents that are full widths.
 */
#include "engine/physics/Physics.h"

#include <fmt/format.h>

#include "engine/flow/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

namespace gb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Probe : Component {
    void OnCollisionEnter(const Collision& collision) override {
        point = collision.point;
        Note("hit", collision.other);
    }
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnPhysicsStep() override {
        if (onStep) onStep();
    }

    void Note(const std::string& what, Collider& other) {
        notes.push_back(what + " " + other.Object()->name);
        // The note is stored first, so it is there even if the callback disables or destroys
        // something. This runs for exits as well as for entries and hits.
        if (onContact) onContact(other);
    }
    float X() const { return Object()->Position().x; }
    Rigidbody* Body() const { return Object()->Get<Rigidbody>(); }
    // A robot's sphere sits on a child of its body, a box's collider on the probe's own object;
    // searching from the object downwards serves both.
    Collider& Shape() const { return *Object()->GetInChildren<Collider>(); }

    std::vector<std::string> notes;
    int stays = 0;
    Vec3 point;
    std::function<void(Collider&)> onContact;
    Action onStep;
};

struct Bodies : EngineTest {
    Probe* Robot(std::string_view name, float x) {
        return Build(fmt::format(R"(<Rigidbody name="{0}" position="{1} 0 0">
            <SphereCollider name="{0}" radius="1" layer="Robot"/></Rigidbody>)",
                                 name, x))
            ->Add<Probe>();
    }
    // Passing more replaces the default, so a box that is to stay a trigger must repeat that
    // attribute. The walls leave it out and are solid.
    Probe* Box(std::string_view name, float x, std::string_view more = R"(trigger="true")") {
        return Build(fmt::format(R"(<BoxCollider name="{}" position="{} 0 0" {}/>)", name, x, more))->Add<Probe>();
    }
};

TEST_F(Bodies, TriggersTellBothSidesAndHeedLayersAndIgnoredPairs) {
    Probe* robot = Robot("robot", 0);
    Probe* box = Box("box", 3);
    Box("forRockets", 3, R"(trigger="true" meets="Rocket")");
    Physics::IgnoreContacts(Box("ignored", 3)->Shape(), robot->Shape());
    robot->Body()->SetVelocity({5, 0, 0});
    Run(1.5);
    EXPECT_THAT(robot->notes, ElementsAre("enter box", "exit box"));
    EXPECT_THAT(box->notes, ElementsAre("enter robot", "exit robot"));
    // The box is 1 wide and the sphere's radius is 1, so they overlap while x goes from 1.5 to
    // 4.5. Those 3 units take 0.6 s at speed 5, which is 30 steps.
    EXPECT_NEAR(box->stays, 30, 1);
}

TEST_F(Bodies, CollidersEnterWhenEnabledAgainOrCarriedInByANewParent) {
    Probe* robot = Robot("robot", 0);
    Probe* near = Box("near", 0);
    Probe* far = Box("far", 20);
    Run(0.1);
    // No step runs between these two calls, yet an exit and a new entry are expected.
    near->Shape().SetEnabled(false);
    near->Shape().SetEnabled(true);
    // Passing false keeps the local position of 20, so under a parent at -20 the box lands at 0,
    // on the robot.
    far->Object()->SetParent(Build(R"(<Object position="-20 0 0"/>)"), false);
    Run(0.1);
    EXPECT_THAT(robot->notes, ElementsAre("enter near", "exit near", "enter near", "enter far"));
}

TEST_F(Bodies, ContactCallbacksMayDisableAndDestroy) {
    Probe* first = Robot("first", -1.2f);
    Probe* second = Robot("second", 1.2f);
    Box("taken", 0);
    Probe* rocket = Box("rocket", 0);
    // Both robots overlap both boxes from the start, but the first one's contacts switch the boxes
    // off or destroy them before the second is told, so its notes stay empty.
    first->onContact = [](Collider& other) { other.SetEnabled(false); };
    rocket->onContact = [rocket](Collider&) { rocket->Object()->Destroy(); };
    Run(0.1);
    EXPECT_THAT(first->notes, ElementsAre("enter taken", "enter rocket", "exit taken"));
    EXPECT_THAT(second->notes, IsEmpty());
}

TEST_F(Bodies, BumpIsToldOnceWithOnePointEvenWhenTheFirstSideDiesOfIt) {
    Probe* first = Robot("first", -3);
    Probe* second = Robot("second", 3);
    first->onContact = [first](Collider&) { first->Shape().SetEnabled(false); };
    first->Body()->SetVelocity({5, 0, 0});
    second->Body()->SetVelocity({-5, 0, 0});
    Run(1);
    EXPECT_THAT(first->notes, ElementsAre("hit second"));
    EXPECT_THAT(second->notes, ElementsAre("hit first"));
    EXPECT_EQ(first->point, second->point);
    // Both move 2 units until their centres are 2 apart, at -1 and 1, so they touch at 0.
    EXPECT_NEAR(first->point.x, 0, 0.01);
}

TEST_F(Bodies, DashMeetsWhatLiesOnTheWayAndPassesThroughNothing) {
    Probe* dasher = Robot("dasher", 0);
    Probe* victim = Robot("victim", 7);
    Box("crumb", 2.2f, R"(trigger="true" extent="0.1")");
    Box("wall", 9, R"(extent="0.1 4 40")");
    // This averages 2.4 units a step, far more than the wall's thickness of 0.1, so checking end
    // positions alone could miss it.
    Tween::BodyMove(dasher->Body(), {12, 5, 0}, 0.1f);
    Run(0.5);
    EXPECT_THAT(dasher->notes, testing::IsSupersetOf({"enter crumb", "hit victim"}));
    // The wall's face is at 8.95, which stops the victim's centre near 7.95; the two radii keep
    // the dasher about 2 behind it.
    EXPECT_LT(victim->X(), 8);
    EXPECT_GT(victim->X() - dasher->X(), 1.95);
    EXPECT_EQ(dasher->Object()->Position().y, 0);
}

TEST_F(Bodies, SlideAlongWallsAndLeaveOneThatTheyStartInside) {
    Probe* robot = Robot("robot", 2.4f);
    // Turned by 90 degrees, the wall fills x from 2 to 4, so the robot's centre starts inside. It
    // has to come out on the near side and rest at 2 - 1 = 1 while z still advances at full speed.
    Box("wall", 3, R"(extent="200 10 2" rotation="0 90 0")");
    robot->onStep = [robot] { robot->Body()->SetVelocity({5, 0, 5}); };
    Run(2);
    EXPECT_NEAR(robot->X(), 1, 0.01);
    EXPECT_NEAR(robot->Body()->Position().z, 10, 0.15);
    EXPECT_THAT(robot->notes, ElementsAre("hit wall"));
}

TEST_F(Bodies, MoveAndTurnEvenlyBetweenStepsYetTeleportAtOnce) {
    Probe* robot = Robot("robot", 0);
    SceneObject* object = robot->Object();
    robot->Body()->SetVelocity({6, 0, 0});
    robot->onStep = [object] { object->SetLocalRotation(object->LocalRotation() * FromEuler({0, 1.2f, 0})); };
    Frames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float x = robot->X();
        const float yaw = object->LocalEulerAngles().y;
        Frames();
        ASSERT_NEAR(robot->X() - x, 0.1, 1e-3);
        // A turn of 1.2 degrees a step at 50 steps a second is 60 degrees a second, or 1 degree a
        // frame.
        ASSERT_NEAR(object->LocalEulerAngles().y - yaw, 1, 0.02);
    }
    object->SetPosition({50, 0, 0});
    Frames();
    // The tolerance leaves room for one step of 0.12 but not for gliding over from the old place.
    EXPECT_NEAR(robot->X(), 50, 0.13);
}

TEST_F(Bodies, OverlapFindsTheTrueShapesOldestFirst) {
    Probe* scaled = Box("scaled", 5, R"(scale="8")");
    Probe* near = Box("near", 0);
    Box("off", 0, R"(enabled="false")");
    // The nearest corner, at 1.7 and 1.7, is about 2.4 from the centre: outside the sphere, though
    // inside the cube around it.
    Box("cornerOnly", 0)->Object()->SetPosition({2.2f, 0, 2.2f});
    EXPECT_THAT(Physics::OverlapSphere({}, 2), ElementsAre(&scaled->Shape(), &near->Shape()));
}

}  // namespace
}  // namespace gb
