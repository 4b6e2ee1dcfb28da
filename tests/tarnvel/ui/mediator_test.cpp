/*
 * Follows mediators from creation to destruction, using a door whose view has a single button.
 * UIManager finds a template, copies it under a parent, injects the mediator and binds it to the
 * view. The door appends a word at each stage, so the order can be compared as one string. Other
 * cases cover missing templates, listeners that must go with the mediator, hiding without
 * deactivation, and clearing of parents when settings are injected.
 */
#include "support/mediator_test.h"

#include "engine/ui/ui_draw_root.h"
#include "engine/ui/ui_push_button.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text_input.h"
#include "engine/ui/ui_toggle.h"
#include "tarnvel/ui/elements/drag_element.h"
#include "tarnvel/ui/elements/pointer_element.h"
#include "tarnvel/ui/mediator.h"

using namespace engine;
using namespace Tarnvel;
using namespace testing;

namespace {

struct DoorView : View {
    // Ties the field name used in scene text to the member, which is how "DoorView: {Knob: Knob}"
    // fills the reference.
    static void Describe(Fields<DoorView>& fields) { fields.Add("Knob", &DoorView::Knob); }
    engine::Ref<UiPushButton> Knob;
};

struct DoorMediator : Mediator<DoorView> {
    // The word is added only if UIManager is already set, so "injected" proves that the fields
    // were filled before this hook ran.
    void Injected() { steps += UIManager ? "injected " : ""; }
    void SetInitData(const std::shared_ptr<ViewInitData>&) override { steps += "data "; }
    void Init() override {
        Mediator::Init();
        steps += "init under " + UIgo()->Parent()->name;
        // onKnob is looked up at the time of the click, so a test may assign it after the door has
        // been opened.
        AttachButtonListener(View->Knob, [this] { onKnob(); });
    }
    void StartInitAnimation() override { steps += " animation"; }

    using Mediator::AttachButtonListener, Mediator::AttachDragListener, Mediator::AttachInputListener;
    using Mediator::AttachPointerListener, Mediator::AttachSliderListener, Mediator::AttachToggleListener;
    using Mediator::RemovePointerListeners, Mediator::RemoveToggleListeners, Mediator::View;

    // Constructed before steps because of the member order, so Injected must not run until the
    // whole object exists. Injection calls it later.
    PostConstructAttribute postConstruct{this, &DoorMediator::Injected};
    std::string steps;
    Delegate<> onKnob;
};

class DoorTest : public MediatorTest {
protected:
    DoorTest() {
        // The type has to be known before a template that mentions DoorView is built.
        The<TypeRegistry>().Add<DoorView>();
        // The knob's onClick is authored in the template and activates the Bell, which starts
        // inactive. That makes an authored listener's effect visible without any code attached to
        // it.
        WriteAsset("Prefabs/UI/House/Door", R"(
at: [100, 50]
UiRect: {anchor: BottomLeft, size: [400, 400]}
DoorView: {Knob: Knob}
children:
  - {name: Knob, UiRect: {}, UiImage: {}, UiPushButton: {onClick: [Bell.Activate]}}
  - {name: Bell, active: false})");
    }
    // The template path is the folder plus the class name without Mediator, giving House/Door.
    std::shared_ptr<DoorMediator> OpenDoor() { return ui.CreateUIMediator<DoorMediator>("House/"); }
};

TEST_F(DoorTest, IsInjectedGivenItsDataAndBoundOnceUnderItsParent) {
    const auto door = ui.CreateUIMediator<DoorMediator>("House/", std::make_shared<ViewInitData>());
    // A second registration is ignored: steps still holds one init, under the first parent.
    door->RegisterView(ObjectNamed("Popups"));
    EXPECT_EQ(door->steps, "injected data init under Screens animation");
    // The corner at 100, 50 plus the size of 400 gives the far edges 500 and 450.
    EXPECT_THAT(EdgesOf("Door"), ElementsAre(100, 50, 500, 450));
    // No init data is passed here, so the "data" step is skipped altogether.
    EXPECT_EQ(ui.CreateUIMediator<DoorMediator>(&RectOf("Popups"), "House/")->steps,
              "injected init under Popups animation");

    door->Hide();
    EXPECT_FALSE(door->UIgo()->IsActiveSelf());
    door->Show();
    EXPECT_TRUE(door->ActiveInHierarchy());
    // Hide() switches off the door's own object, whereas ActiveInHierarchy() also turns false when
    // a parent is inactive.
    ObjectNamed("Screens").SetActive(false);
    EXPECT_FALSE(door->ActiveInHierarchy());
}

TEST_F(DoorTest, CanBeMadeFromAComponentTemplateAHeldTemplateOrAnObjectInPlace) {
    WriteAsset("Prefabs/UI/Components/OldDoor", "use: Prefabs/UI/House/Door");
    const auto first = ui.CreateComponentMediator<DoorMediator>("Old");
    // Reuses the template the first door came from. The cast is needed because origin points to a
    // const template, and the null parent falls back to Screens.
    const auto second =
        ui.CreateUIMediator<DoorMediator>(std::const_pointer_cast<ObjectTemplate>(first->UIgo()->origin), nullptr);
    auto* view = ui.CreateComponent<DoorView>(&RectOf("Popups"), "OldDoor");
    // Binds a mediator to an object that already exists, so no further copy is made and the parent
    // stays Popups.
    EXPECT_EQ(ui.AttachUIMediator<DoorMediator>(*view)->steps, "injected init under Popups animation");
    EXPECT_NE(first->UIgo(), second->UIgo());
    EXPECT_THAT(ChildrenOf("Screens"), ElementsAre("OldDoor", "OldDoor"));

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // These calls are marked deprecated but still have to work, so the compiler warning is
    // silenced around them. Asking for a component that the template lacks returns null and logs
    // an error.
    EXPECT_FALSE(ui.ShowUI<UiSlider>("House/Door", nullptr));
    EXPECT_EQ(ui.ShowUI("House/Door", &ObjectNamed("Popups"))->Parent(), &ObjectNamed("Popups"));
#pragma GCC diagnostic pop
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("UiSlider"), HasSubstr("Door"))));
    EXPECT_FALSE(ui.CreateComponent<UiSlider>("OldDoor"));
    // Two doors from above, plus one copy from each of the two failed UiSlider requests.
    EXPECT_THAT(ChildrenOf("Screens"), SizeIs(4)) << "copies without the component stay";
    // The last eight characters, the length of "Mediator", are cut off whatever they are:
    // UiPushButton leaves "UiPu", and a name as short as View leaves nothing.
    EXPECT_EQ(ui.GetMediatorName(typeid(UiPushButton)), "UiPu");
    EXPECT_EQ(ui.GetMediatorName(typeid(View)), "");
}

TEST_F(DoorTest, ABrokenTemplateIsLoggedAndHarmsNeitherMediatorNorOpener) {
    WriteAsset("Prefabs/UI/Bare/Door", "UiRect: {}");
    // Three different failures: a path with no template, a null template, and a template without a
    // DoorView.
    const std::shared_ptr<DoorMediator> doors[] = {
        ui.CreateUIMediator<DoorMediator>("Nowhere/"),
        ui.CreateUIMediator<DoorMediator>(std::shared_ptr<ObjectTemplate>(), nullptr),
        ui.CreateUIMediator<DoorMediator>("Bare/"),
    };
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(_, HasSubstr("Prefabs/UI/Nowhere/Door does not exist"),
                            "UIManager.ShowUI viewPrefab for DoorMediator is null",
                            EndsWith("DoorDoes not have component type DoorView"), HasSubstr("without its view")));
    // Even without its view the mediator passes through injection, init and animation, so the
    // opener gets a usable object back.
    EXPECT_EQ(doors[2]->steps, "injected init under Screens animation");
    // Show() and Destroy() have to be harmless on a mediator that has no view, and the copy made
    // from Bare must still be removed.
    for (const auto& door : doors) {
        door->Show();
        door->Destroy();
    }
    RunFrames();
    EXPECT_THAT(ChildrenOf("Screens"), IsEmpty());
}

TEST_F(DoorTest, TheViewKeepsItsMediatorThroughTheClickThatDropsIt) {
    auto door = OpenDoor();
    const engine::Ref<DoorMediator> watched = door.get();
    bool aliveAfterDrop = false;
    // The lambda is stored in the mediator it destroys. Were the mediator freed at door.reset(),
    // the running lambda would lose its captures, so the view must hold on to the mediator until
    // the click is over. The second Destroy() has to do nothing.
    door->onKnob = [&] {
        door->Destroy();
        door->Destroy();
        door.reset();
        aliveAfterDrop = watched;
    };
    Tap("Knob");
    EXPECT_TRUE(aliveAfterDrop);
    // Once the click has returned, no owner is left and the mediator is gone.
    EXPECT_FALSE(watched);
    EXPECT_THAT(ChildrenOf("Screens"), IsEmpty());
}

TEST_F(DoorTest, AttachingReplacesRunTimeListenersAndSparesAuthoredOnes) {
    const auto door = OpenDoor();
    std::string heard;
    door->onKnob = [&] { heard += "first "; };
    door->View->Knob->onClick.AddListener([&] { heard += "foreign "; });
    // Attaching first clears the listeners added at run time, both the one from Init() and the
    // foreign one. The listener authored in the template survives, which the active Bell confirms.
    door->AttachButtonListener(ObjectNamed("Knob"), [&] { heard += "second"; });
    Tap("Knob");
    EXPECT_EQ(heard, "second");
    EXPECT_TRUE(ObjectNamed("Bell").IsActiveSelf());

    // The Bell has no PointerElement, so attaching logs an error naming object and mediator
    // instead of throwing.
    door->AttachPointerListener(ObjectNamed("Bell"), [](bool) {});
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(AllOf(StartsWith("BaseMediator.AttachMouseListener"),
                                  EndsWith("Bell in DoorMediator doesn't have MouseElement component"))));
}

TEST_F(DoorTest, ItsListenersOnEveryKindOfWidgetGoWithItsView) {
    // The panel lies outside the door's view and outlives it, so listeners on it disappear only if
    // the mediator removes them itself.
    SceneObject& panel = Spawn(R"({UiRect: {}, UiSlider: {}, UiToggle: {}, PointerElement: {}, DragElement: {},
                                   TextLabel: {}, UiTextInput: {label: self}})");
    auto& input = *panel.GetComponent<UiTextInput>();
    const auto door = OpenDoor();
    std::string heard;
    door->AttachSliderListener(panel, [&](float) { heard += 's'; });
    door->AttachToggleListener(panel, [&](bool) { heard += 't'; });
    door->AttachInputListener(panel, [&](const std::string& text) { heard += text; });
    door->AttachPointerListener(panel, [&](bool) { heard += 'p'; });
    door->AttachDragListener(panel.GetComponent<DragElement>(), [&](DragStateType) { heard += 'd'; });
    // Added after the mediator's own input listener, because attaching would have cleared it. It
    // stands for a listener the mediator does not own, so its '+' must remain to the end.
    input.onValueChanged.AddListener([&](const std::string&) { heard += '+'; });
    // Raises one event of each kind in a fixed order, so a missing letter points to the listener
    // that was removed.
    const auto raiseAll = [&] {
        heard.clear();
        panel.GetComponent<UiSlider>()->onValueChanged.Invoke(1);
        panel.GetComponent<UiToggle>()->onValueChanged.Invoke(true);
        input.onValueChanged.Invoke("i");
        panel.GetComponent<PointerElement>()->OnPointerDown({});
        panel.GetComponent<DragElement>()->OnEndDrag({});
        return heard;
    };
    EXPECT_EQ(raiseAll(), "sti+pd");
    door->RemoveToggleListeners();
    EXPECT_EQ(raiseAll(), "si+pd");
    // Pointer and drag listeners are removed separately: 'p' goes and 'd' stays.
    door->RemovePointerListeners();
    EXPECT_EQ(raiseAll(), "si+d");
    door->Destroy();
    EXPECT_EQ(raiseAll(), "+");
}

TEST_F(DoorTest, HidingByDrawRootStopsInputAndLeavesHiddenInnerPartsDeaf) {
    const auto outer = OpenDoor();
    const auto inner = ui.CreateUIMediator<DoorMediator>(&RectOf("Door"), "House/");
    int clicks = 0;
    outer->onKnob = [&] { ++clicks; };
    // From here on Hide() stops drawing and input but leaves the object active, which is why
    // ActiveInHierarchy() stays true below. Enabling it twice only logs a warning.
    outer->EnableHidingByCanvas(true);
    inner->EnableHidingByCanvas(true);
    inner->EnableHidingByCanvas(true);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("DoorMediator : View already has canvas.")));

    inner->Hide();
    outer->Hide();
    Tap("Knob");
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(outer->ActiveInHierarchy());
    outer->Show();
    Tap("Knob");
    EXPECT_EQ(clicks, 1);
    // Showing the outer door restores its own input but must not wake the inner one, which was
    // hidden by a call of its own.
    EXPECT_FALSE(inner->UIgo()->GetComponent<PointerHitTester>()->IsEnabled());
}

TEST_F(DoorTest, SettingsThatSaySoClearWhatWasThereWhenTheyWereInjected) {
    OpenDoor();
    Spawn("name: Draft", &ObjectNamed("Popups"));
    // These settings do not ask for clearing, so the Draft survives their injection.
    context->Injector->InjectInto(ComponentOf<BaseViewSettings>("Context"));
    RunFrames();
    EXPECT_THAT(ChildrenOf("Popups"), SizeIs(1));

    auto& settings = *Spawn("BaseViewSettings: {ClearChilds: true}").GetComponent<BaseViewSettings>();
    settings.UIParent = &RectOf("Screens");
    settings.PopupParent = &RectOf("Popups");
    context->Injector->InjectInto(settings);
    // Opened after the injection but before a frame has passed. Clearing applies to the children
    // present at injection, so this door stays while the earlier door and the Draft go.
    const auto later = OpenDoor();
    RunFrames();
    EXPECT_THAT(ChildrenOf("Popups"), IsEmpty());
    EXPECT_THAT(ChildrenOf("Screens"), SizeIs(1));
    EXPECT_TRUE(later->UIgo());
}

TEST_F(DoorTest, AViewChangesOneCoordinateOrAngleAndKeepsTheOthers) {
    auto& view = *Spawn("{at: [1, 2, 3], rotation: [30, 0, 0], View: {}}").GetComponent<View>();
    view.SetY(7);
    view.SetRotZ(90);
    EXPECT_EQ(view.Object().LocalPosition(), Vec3(1, 7, 3));
    // Euler() works the angles back out of the rotation, so they are compared with a tolerance.
    EXPECT_NEAR(view.Object().LocalRotation().Euler().x, 30, 0.01);
    EXPECT_NEAR(view.Object().LocalRotation().Euler().z, 90, 0.01);
}

}  // namespace
