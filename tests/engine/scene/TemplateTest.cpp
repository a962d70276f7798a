/*
 * Builds objects from XML held in memory and checks that attributes, styles, variables, includes
 * and loops end up in the right component fields. One test combines them all in a single rig; the
 * other feeds in one mistake at a time and expects an error that names the place and the problem.
 * Two small components, with enum, handle, list and nested struct fields, serve as targets.
 */
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace gb {
namespace {

GB_ENUM(Mood, Calm, Fierce = 5);

struct Lamp : Component {
    GB_FIELDS(color);

    Color color;
};
GB_COMPONENT(Lamp);

struct Rig : Component {
    struct Mount {
        GB_FIELDS(weight, point);

        float weight = 0;
        Handle<SceneObject> point;
    };

    GB_FIELDS(mood, lamp, spare, wheels, mounts);

    // Shows that the handles are filled in before OnCreate runs.
    void OnCreate() override { wasBoundAtCreation = lamp; }

    Mood mood = Mood::Calm;
    // A plain handle must be found: without an attribute the field's own name is the id looked
    // for, and building fails if there is none. The optional one below may stay empty.
    Handle<Lamp> lamp;
    OptionalHandle<Lamp> spare;
    // Gathers the elements with the id wheels, in document order.
    std::vector<Handle<SceneObject>> wheels;
    std::vector<Mount> mounts;
    bool wasBoundAtCreation = false;
};
GB_COMPONENT(Rig);

struct Templates : EngineTest {
    Templates() {
        content->files["Styles.xml"] =
            R"(<Styles><Constant name="red" value="#FF0000"/><Style name="hot" color="$red" scale="3"/></Styles>)";
        // The delimiter xml is needed because the closing bracket and quote after radius * 2 would
        // end a plain raw string.
        content->files["Wheel.xml"] = R"xml(<Template radius="1"><Object scale="$(radius * 2)"><Lamp id="lamp"/>
            <Object name="hub"><Slot/></Object></Object></Template>)xml";
        // Includes itself, so loading it has to fail rather than recurse without end.
        content->files["Loop.xml"] = R"(<Object><Include src="Loop"/></Object>)";
    }
};

TEST_F(Templates, FieldsIdsIncludesAndLoopsComeTogether) {
    const Rig* rig = Build(R"xml(<Rig mood="Fierce" spare="front.lamp">
        <mounts weight="1.5" point="front"/><mounts point="cap"/>
        <Lamp id="lamp" style="hot" scale="2"/>
        <Include src="Wheel" id="wheels front" radius="2"><Object id="cap"/></Include>
        <Each side="-1 1"><Repeat count="2">
            <Include src="Wheel" id="wheels" position="$side 0 $(i - 2 * cos(180))" if="$((side > 0) + i)"/>
        </Repeat></Each>
    </Rig>)xml")
                         ->Get<Rig>();

    EXPECT_TRUE(rig->wasBoundAtCreation);
    EXPECT_EQ(rig->mood, Mood::Fierce);
    EXPECT_EQ(rig->lamp->color, (Color{1, 0, 0}));
    // The element's own scale of 2 wins over the 3 from its style.
    EXPECT_EQ(rig->lamp->Object()->LocalScale(), Vec3(2));
    // One wheel is included directly. The loops try four more, and the condition is 0 for side -1
    // with i 0, which leaves three.
    ASSERT_EQ(rig->wheels.size(), 4u);
    EXPECT_EQ(rig->wheels[0]->LocalScale(), Vec3(4));
    // Side is -1 and i is 1. The cosine takes degrees, so z is 1 - 2 * -1 = 3.
    EXPECT_EQ(rig->wheels[1]->LocalPosition(), Vec3(-1, 0, 3));
    // The dotted path finds the lamp inside the included wheel. Ids within a template are
    // separate, so it doesn't clash with the rig's own lamp.
    EXPECT_EQ(rig->spare->Object()->Parent(), rig->wheels[0]);
    ASSERT_EQ(rig->mounts.size(), 2u);
    EXPECT_EQ(rig->mounts[0].weight, 1.5f);
    // Children of an Include go where the template has its Slot, here under hub.
    EXPECT_EQ(rig->mounts[1].point->Parent()->name, "hub");
}

TEST_F(Templates, MistakesNameFileAndLineAndLeaveNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Rig/>", "needs an element with the id lamp"},
        {R"(<Rig><Object id="lamp"/></Rig>)", "lamp: lamp has no"},
        {R"(<Rig><Lamp id="lamp"/><Lamp id="lamp"/></Rig>)", "several"},
        {R"(<Rig lamp="lump"/>)", "nothing has the id lump"},
        {R"(<Rig mood="Angry"/>)", "one of Calm Fierce"},
        {R"(<Lamp colour="#FFFFFF"/>)", "no attribute colour"},
        {R"(<Lamp position="1 2"/>)", "1 or 3 numbers"},
        {"<Lump/>", "is not a component"},
        {R"(<Include src="Nowhere"/>)", "Nowhere.xml"},
        {R"(<Lamp style="cold"/>)", "unknown style"},
        {R"(<Lamp color="$blue"/>)", "unknown variable"},
        {R"xml(<Lamp scale="$(1 / 0)"/>)xml", "not a number"},
        {"<Lamp></Lump>", "mismatch"},
    };
    for (const auto& [xml, problem] : cases) {
        EXPECT_THAT([&] { Build(fmt::format("<Object>\n{}</Object>", xml)); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::ContainsRegex("^Test[0-9]+.xml:2: "), testing::HasSubstr(problem))));
    }
    EXPECT_THROW(Resources::Load<Template>("Loop"), ContentError);
    EXPECT_EQ(Resources::Find<Template>("../gearbout/Styles"), nullptr);
    // Elements created before a mistake was found must be gone again.
    EXPECT_EQ(Scene::Root().ChildCount(), 0);
}

}  // namespace
}  // namespace gb
