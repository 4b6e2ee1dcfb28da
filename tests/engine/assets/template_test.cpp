/*
 * Writes small YAML assets and checks what the engine builds from them: objects that use other
 * templates, override their fields and refer to each other. Machine is the basic part and Hall
 * places it twice with different overrides. ExpectHall holds the expected result, and it is
 * applied to the loaded template, to an instance and to a tree that was saved and read again. The
 * remaining tests cover which templates a template expects and how faulty data is reported.
 */
#include "engine/assets/object_reader.h"
#include "engine/assets/object_writer.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/type_registry.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Gear { Reverse = -1, Low, High };

// A nested value that can be overridden in part: Machine sets low to 3, Hall sets high to 4 for B,
// and B ends up with both.
struct Limits {
    static void Describe(Fields<Limits>& fields) {
        fields.Add("low", &Limits::low);
        fields.Add("high", &Limits::high);
    }
    int low = 0, high = 9;
};

// A field can name such an asset by its path, as Machine does with Red, or write it out in place,
// as Hall does for B's second Motor.
struct Paint : DataAsset {
    static void Describe(Fields<Paint>& fields) { fields.Add("color", &Paint::color); }
    Color color;
};

struct Motor : SceneComponent {
    static void Describe(Fields<Motor>& fields) {
        // The bounds are checked on reading: 10 is the highest value taken, and 11 is a data
        // error.
        fields.Add("speed", &Motor::speed).Range(0, 10);
        fields.Add("gear", &Motor::gear);
        fields.Add("limits", &Motor::limits);
        fields.Add("paint", &Motor::paint);
        fields.Add("mask", &Motor::mask);
        fields.Action("Start", &Motor::Start);
    }
    // Counting the calls shows which copy of the object an event reached. The count is not
    // described as a field, so it plays no part in the data.
    void Start() { ++starts; }

    float speed = 1;
    Gear gear = Gear::Low;
    Limits limits;
    std::shared_ptr<Paint> paint;
    LayerMask mask;
    int starts = 0;
};

struct Switch : SceneComponent {
    static void Describe(Fields<Switch>& fields) {
        // Leaving this reference out is a data error, whereas lamps, spare and onFlipped may be
        // missing.
        fields.Add("motor", &Switch::motor).Required();
        fields.Add("lamps", &Switch::lamps);
        fields.Add("spare", &Switch::spare);
        fields.Add("onFlipped", &Switch::onFlipped);
    }
    Ref<Motor> motor;
    std::vector<Ref<SceneObject>> lamps;
    // Holds a template by its path and reads through to the Motor on its root, so spare: Machine
    // gives a speed of 2.
    TemplateOf<Motor> spare;
    EventSlot<> onFlipped;
};

class Templates : public EngineTest {
protected:
    Templates() {
        // The YAML names these types, so they have to be registered before a file that uses them
        // is read.
        The<TypeRegistry>().Add<Paint, Motor, Switch>();
        WriteAsset("Red", "{type: Paint, color: ff0000}");
        // References go by object name, and the root answers to its own. An event entry is a path
        // to an action: Machine.Motor.Start names object, component and action, while
        // Lamp.Activate calls the object itself. Lamp starts inactive so that its activation can
        // be seen.
        WriteAsset("Machine", R"(
Motor: {speed: 2, limits: {low: 3}, paint: Red}
children:
  - {name: Panel, Switch: {motor: Machine, lamps: [Lamp], onFlipped: [Machine.Motor.Start, Lamp.Activate]}}
  - {name: Lamp, active: false, at: [1, 2]}
)");
        // A sets speed without naming the component that has it. B gives Motor as a list, whose
        // first entry changes the Motor from Machine and whose second adds another. The set entry
        // reaches down to the child Panel, and "B#2" picks the second Motor on B.
        WriteAsset("Hall", R"(
children:
  - {use: Machine, name: A, at: [5, 0], rotation: 90, speed: 7}
  - use: Machine
    name: B
    layer: Ground
    Motor: [{gear: Reverse, limits: {high: 4}}, {paint: {color: 00ff0080}, mask: [Ground], enabled: false}]
    set: {Panel: {Switch: {motor: "B#2", lamps: [A/Lamp], spare: Machine}}}
)");
    }

    static void ExpectHall(const SceneObject& hall) {
        EXPECT_EQ(hall.FindChild("A")->GetComponent<Motor>()->speed, 7);
        // A stands at (5, 0) and is turned by 90 degrees, which takes Lamp's (1, 2) to (-2, 1),
        // hence x = 3.
        EXPECT_NEAR(hall.FindChild("A/Lamp")->Position().x, 3, 1e-5);
        const auto motors = hall.FindChild("B")->GetComponents<Motor>();
        ASSERT_EQ(motors.size(), 2u);
        EXPECT_EQ(motors[0]->speed, 2);
        EXPECT_EQ(motors[0]->gear, Gear::Reverse);
        EXPECT_EQ(std::pair(motors[0]->limits.low, motors[0]->limits.high), std::pair(3, 4));
        // Hex gives six digits here, so the alpha of 80 in the data does not show.
        EXPECT_EQ(motors[1]->paint->color.Hex(), "00FF00");
        EXPECT_TRUE(motors[1]->mask.Contains(hall.FindChild("B")->layer));
        EXPECT_FALSE(motors[1]->IsEnabled());
        const Switch& panel = *hall.FindChild("B/Panel")->GetComponent<Switch>();
        EXPECT_EQ(panel.motor, motors[1]);
        EXPECT_THAT(panel.lamps, ElementsAre(hall.FindChild("A/Lamp")));
        // The spare is Machine as its own file describes it, untouched by the overrides on A and
        // B.
        EXPECT_EQ(panel.spare->speed, 2);
    }
};

TEST_F(Templates, OverridesApplyAndReferencesPointIntoEachCopy) {
    const auto hall = The<ResourceStore>().Require<ObjectTemplate>("Hall");
    ExpectHall(hall->Root());
    const SceneObject& first = hall->Instantiate();
    const SceneObject& second = hall->Instantiate();
    ExpectHall(second);

    Switch& panel = *second.FindChild("A/Panel")->GetComponent<Switch>();
    // Listeners that came from the data outlast this call, as the Invoke below still starts the
    // Motor and activates the Lamp.
    panel.onFlipped.RemoveAllListeners();
    panel.onFlipped.Invoke();
    EXPECT_EQ(second.FindChild("A")->GetComponent<Motor>()->starts, 1);
    EXPECT_TRUE(second.FindChild("A/Lamp")->IsActiveInHierarchy());
    // B's Lamp and the first instance's Motor are unchanged, so the event's targets were resolved
    // within the second instance, and there under A.
    EXPECT_FALSE(second.FindChild("B/Lamp")->IsActiveSelf());
    EXPECT_EQ(first.FindChild("A")->GetComponent<Motor>()->starts, 0);
}

TEST_F(Templates, SavingKeepsEverythingAndTheLinksToOtherTemplates) {
    const std::string saved = WriteObjectTree(The<ResourceStore>().Require<ObjectTemplate>("Hall")->Root()).ToYaml();
    EXPECT_THAT(saved, HasSubstr("use: Machine"));
    ExpectHall(*ReadObjectTree(DataNode::Parse(saved, "saved"), "Hall"));

    SceneObject& machine = The<ResourceStore>().Require<ObjectTemplate>("Machine")->Instantiate();
    machine.FindChild("Panel")->DestroyNow();
    // One child is left, the Lamp. The removed Panel does not come back from the template when the
    // tree is read again.
    EXPECT_EQ(ReadObjectTree(WriteObjectTree(machine), "Machine")->ChildCount(), 1);
}

TEST_F(Templates, ACopyExpectsWhatFieldsNameAlsoThroughUsesButNotWhatItUses) {
    // Depot needs a Motor on its root because Yard names it as the spare, which must lead to a
    // Motor.
    WriteAsset("Depot", "Motor: {}\nchildren: [{use: Hall}]");
    WriteAsset("Yard", "Switch: {motor: self, spare: Depot}\nMotor: {}");
    const auto expected = [](const std::string& path) {
        std::vector<std::string> paths;
        for (const auto& named : The<ResourceStore>().Require<ObjectTemplate>(path)->Expected())
            paths.push_back(named->Path());
        return paths;
    };
    EXPECT_THAT(expected("Machine"), testing::IsEmpty());
    EXPECT_THAT(expected("Hall"), ElementsAre("Machine"));
    // Using Hall does not make Hall itself expected, but the Machine that Hall's spare names is
    // passed on. Yard names Depot in a field, so it lists Depot and then what Depot expects.
    EXPECT_THAT(expected("Depot"), ElementsAre("Machine"));
    EXPECT_THAT(expected("Yard"), ElementsAre("Depot", "Machine"));
}

TEST_F(Templates, FilesParsedAheadReportTheirFaultsWhereTheyAreRead) {
    for (const char* shelf : {"A", "B", "D", "E"}) WriteAsset(std::string("Shelf/") + shelf, "Motor: {speed: 3}");
    WriteAsset("Shelf/C", "Motor: {speed: 3}\nchildren: [{name: Broken");
    WriteAsset("Rack", "children: [{use: Shelf/A}, {use: Shelf/B}, {use: Shelf/C}, {use: Shelf/D}, {use: Shelf/E}]");
    // The second attempt must fail with the same message, so the first failure may not leave a
    // half-read result behind.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            The<ResourceStore>().Require<ObjectTemplate>("Rack");
            ADD_FAILURE() << "a broken file was read";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("Shelf/C.yaml:2"));
        }
    }
    EXPECT_EQ(The<ResourceStore>().Require<ObjectTemplate>("Shelf/E")->Root().GetComponent<Motor>()->speed, 3);
}

TEST_F(Templates, FaultsAreReportedWithFileAndLine) {
    // Each pair holds the second line of the file and a part of the message it must cause.
    const std::pair<const char*, const char*> cases[] = {
        {"Motr: {}", "unknown component 'Motr'"},
        {"Motor: {sped: 1}", "Motor has no field 'sped'"},
        {"speed: 1", "have a field 'speed'"},
        {"Motor: {speed: fast}", "expected a number for 'speed'"},
        {"Motor: {speed: nan}", "expected a number"},
        {"Motor: {speed: 11}", "at most 10"},
        {"Motor: {gear: Top}", "'Top' is not one of Reverse, Low, High"},
        {"Motor: {paint: Blue}", "there is no Paint at 'Blue'"},
        {"Motor: {paint: Machine}", "there is no Paint at 'Machine'"},
        {"Motor: {mask: [Sky]}", "no layer 'Sky'"},
        {"Switch: {}", "Switch needs its 'motor'"},
        {"Switch: {motor: Nobody}", "there is no object 'Nobody'"},
        {"Switch: {motor: self}", "'self' has no Motor"},
        {"Switch: {onFlipped: [self.Switch.Fly]}", "no action 'Fly'"},
        {"children: [{name: M}, {name: M}, {Switch: {motor: M}}]", "2 objects answer to 'M'"},
        {"children: [{use: Bad}]", "'Bad' contains itself"},
        {"use: ../Machine", "there is no ObjectTemplate"},
        {"set: {Nobody: {}}", "no child 'Nobody'"},
        {"at: [1]", "expected 3 numbers"},
        {"name: Again", "'name' is given twice"},
        {"at: &a [*a]", "its own anchor"},
        {"at: [1, 2}", ""},
    };
    for (const auto& [line, message] : cases) {
        WriteAsset("Bad", std::string("name: Bad\n") + line);
        EXPECT_EQ(The<ResourceStore>().Load("Bad"), nullptr) << line;
        // Load returns null and logs where Require throws. Exactly one error is accepted, so a
        // fault may not set off further messages.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("Bad.yaml:2: "), HasSubstr(message)))) << line;
    }
}

}  // namespace
