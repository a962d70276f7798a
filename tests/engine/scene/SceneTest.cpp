/*
 * Checks the life cycle of objects and components, handles and signals that outlive what they
 * refer to, and the arithmetic of transforms and rectangles. A probe writes a word to a shared
 * string for its callbacks, so one comparison covers both which callbacks ran and in what order.
 * Several tests destroy or create objects from inside a callback or a loop and then check who is
 * still told.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/RectTransform.h"
#include "support/EngineTest.h"

namespace gb {
namespace {

struct Probe : Component {
    explicit Probe(std::string* trace) : trace(trace) {}

    void OnCreate() override { *trace += "create "; }
    void OnEnable() override { *trace += "enable "; }
    void OnStart() override { *trace += "start "; }
    void OnUpdate() override {
        *trace += Object()->name + " ";
        if (onUpdate) onUpdate();
    }
    void OnDisable() override {
        *trace += "disable ";
        if (onDisable) onDisable();
    }
    void OnDestroy() override { *trace += "destroy "; }

    std::string* trace;
    Action onUpdate;
    Action onDisable;
};

struct Scenes : EngineTest {
    // Probes that are still alive write to the trace as they go, so the scene is cleared here,
    // before that string is destroyed.
    ~Scenes() override { Scene::Instance().Clear(); }

    Probe* NewProbe(std::string name, SceneObject* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent)->Add<Probe>(&trace);
    }

    std::string trace;
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(Scenes, CallbacksFollowActivationDownTheTree) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->SetActive(false);
    // The probe is named update, so its OnUpdate adds that word to the trace.
    const Handle<Probe> probe = NewProbe("update", parent);
    Frames();
    // Under an inactive parent even OnCreate waits until the first activation.
    EXPECT_EQ(trace, "");
    for (const bool active : {true, false, true}) {
        parent->SetActive(active);
        Frames();
    }
    parent->Destroy();
    // Create and start appear once, although the object is activated twice.
    EXPECT_EQ(trace, "create enable start update disable enable update disable destroy ");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->IsLive(), std::runtime_error);
}

TEST_F(Scenes, ObjectsMayComeAndGoInsideCallbacks) {
    SceneObject* parent = SceneObject::Create("parent");
    Probe* first = NewProbe("first", parent);
    Probe* second = NewProbe("second", parent);
    NewProbe("third", parent);
    // The callback goes on using its captures after destroying its own object, so the component
    // has to stay in memory until the callback returns.
    first->onUpdate = [&] {
        second->Object()->Destroy();
        first->Object()->Destroy();
        // This comes into play at the end of the test: deactivating the parent disables late,
        // which destroys the parent while its children are being walked.
        NewProbe("late", parent)->onDisable = [parent] { parent->Destroy(); };
        throw std::runtime_error("oops");
    };
    Frames();
    trace.clear();
    Frames();
    EXPECT_EQ(trace, "third late ");
    EXPECT_THAT(errors.Take(), testing::ElementsAre("oops"));

    parent->SetActive(false);
    EXPECT_EQ(Scene::Root().ChildCount(), 0);
}

TEST_F(Scenes, ASiblingDestroyedByOnDisableIsDisabledBeforeItIsDestroyed) {
    SceneObject* parent = SceneObject::Create("parent");
    Probe* first = NewProbe("first", parent);
    Probe* second = NewProbe("second", parent);
    first->onDisable = [second] { second->Object()->Destroy(); };
    // Adding the probes has already written create and enable.
    trace.clear();
    parent->SetActive(false);
    // The first word is from first, the other two from second. The walk must not disable second
    // again when it gets to it.
    EXPECT_EQ(trace, "disable disable destroy ");
}

TEST_F(Scenes, ChildrenMayBeRemovedWhileTheyAreWalked) {
    SceneObject* parent = SceneObject::Create("parent");
    for (const char* name : {"a", "b", "c"}) SceneObject::Create(name, parent);
    parent->Child(2)->SetAsFirstSibling();
    for (const Handle<SceneObject>& child : parent->Children()) {
        // The order is c, a, b. While c is visited a is destroyed, so its handle is empty by the
        // time the loop reaches it.
        if (!child) continue;
        trace += child->name;
        if (SceneObject* a = parent->Find("a")) a->Destroy();
    }
    EXPECT_EQ(trace, "cb");
    EXPECT_THROW(parent->SetParent(parent->Child(0)), std::runtime_error);
}

TEST_F(Scenes, ListenerEndsWithItsOwnerEvenInMidEmit) {
    Signal<> signal;
    SceneObject* first = SceneObject::Create("first");
    SceneObject* second = SceneObject::Create("second");
    signal.Listen(first, [&] {
        trace += "first";
        // Second is destroyed before its turn in the same Emit, so it must not be called.
        second->Destroy();
        first->Destroy();
    });
    signal.Listen(second, [&] { trace += "second"; });
    signal.Emit();
    Frames();
    signal.Emit();
    EXPECT_EQ(trace, "first");
}

TEST_F(Scenes, SpaceIsLeftHandedAndReparentingKeepsWhatItIsAskedTo) {
    ExpectNear(FromEuler({0, 90, 0}) * FORWARD, RIGHT);
    ExpectNear(FromEuler({90, 0, 0}) * FORWARD, -UP);
    // Angles come back within 0 to 360, and the pitch of 20 stays clear of the poles, where yaw
    // and roll can't be told apart.
    ExpectNear(ToEuler(FromEuler({20, 200, 310})), {20, 200, 310});

    SceneObject* parent = Build(R"(<Object position="10 0 0" rotation="0 90 0" scale="2"/>)");
    SceneObject* child = Build(R"(<Object position="0 0 1"/>)", parent);
    // The local 1 forward is doubled by the scale and turned to the right by the yaw, giving 10 +
    // 2 = 12.
    ExpectNear(child->Position(), {12, 0, 0});
    child->SetParent(nullptr);
    ExpectNear(child->LocalPosition(), {12, 0, 0});
    ExpectNear(child->LocalScale(), Vec3(2));
    child->SetParent(parent, false);
    // Local values are kept this time: 12 to the right becomes 24 by the scale, and the yaw turns
    // right into backward.
    ExpectNear(child->Position(), {10, 0, -24});
}

TEST_F(Scenes, RectanglesFollowTheirParentsSize) {
    SceneObject* parent = Build(R"(<Rect size="200 100" pivot="bottom left">
        <Rect id="bar" anchor="top stretch-x" pivot="top" size="0 20" inset="10 0 30 0"><Rect id="end" anchor="right"/></Rect>
    </Rect>)");
    // The insets take 10 on the left and 30 on the right, leaving 200 - 40 = 160. The bar hangs
    // from the top, so it begins at 100 - 20 = 80.
    EXPECT_EQ(parent->Find("bar")->Rect().WorldArea(), (Area{{10, 80}, {160, 20}}));
    parent->Rect().SetSize({400, 300});
    ExpectNear(parent->Find("end")->Position(), {370, 290, 0});

    parent->Find("bar")->SetParent(Build(R"(<Rect size="50 50" position="7 7"/>)"));
    // Without a second argument SetParent keeps the world area, whatever the new parent's size and
    // place.
    EXPECT_EQ(Scene::Root().Find("bar")->Rect().WorldArea(), (Area{{10, 280}, {360, 20}}));
}

}  // namespace
}  // namespace gb
