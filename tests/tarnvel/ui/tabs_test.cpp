/*
 * Drives tab and page containers over small lettered templates and checks what they show and in
 * which order they tell their components about it. Sample adds a Recorder to any of the four
 * container classes and picks the mediator for each content; the Recorder turns every notification
 * into a word, so a whole course of switches is compared as one string. TabsTest writes the
 * templates A to F and opens the Tabs sample with some fields of its view changed.
 */
#include "engine/ui/ui_toggle.h"
#include "sample_test.h"
#include "tarnvel/ui/tabs/tab_container_mediators.h"

using namespace engine;
using namespace Tarnvel;
using namespace testing;

namespace {

struct Recorder final : IPageTabContainerComponent {
    void OnTabSwitch(int tab, bool on) override { notes += fmt::format("{}tab{} ", on ? '+' : '-', tab); }
    void OnPageSwitch(int page, bool on) override { notes += fmt::format("{}page{} ", on ? '+' : '-', page); }
    // Asks the tab itself for its index, so the note also proves that it was set before the
    // components were told.
    void OnTabCreated(int, ITabMediator& tab) override { notes += fmt::format("new{} ", tab.TabIndex()); }
    void Destroy() override { notes += "destroyed "; }
    std::string notes;
};

/// Makes each content with the class that suits its template.
template <class Container>
struct Sample : Container {
    // Added on construction, before a view can be bound, so the notes begin with the very first
    // tab.
    Sample() { this->AddComponent(recorder); }
    // Empties the notes as it returns them, so the next call gives only what happened since.
    std::string TakeNotes() { return std::exchange(recorder->notes, {}); }

    std::shared_ptr<ITabMediator> GetMediatorForContent(const std::shared_ptr<ObjectTemplate>& prefab, int) override {
        // A gap, written ~ in the YAML, arrives here as a null template and gets no mediator.
        if (!prefab) return nullptr;
        // The lists need a mediator of their own and are filled at once, while the lettered
        // templates do with a plain TabMediator.
        if (prefab->Root().name == "List") return Filled<NumberList<ListContainerTabMediator>>(prefab);
        if (prefab->Root().name == "VirtualList") return Filled<NumberList<VirtualListTabMediator>>(prefab);
        return Make<TabMediator<TabView>>(prefab);
    }
    template <class T>
    std::shared_ptr<T> Make(const std::shared_ptr<ObjectTemplate>& prefab) {
        // The word template is needed because the type of UIManager depends on Container.
        return this->UIManager->template CreateUIMediator<T>(prefab, this->View->ContentsParent);
    }
    template <class T>
    std::shared_ptr<T> Filled(const std::shared_ptr<ObjectTemplate>& prefab) {
        const auto list = Make<T>(prefab);
        list->SetData(Numbers(3));
        return list;
    }

    using Container::SetTabTitle;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

using Tabs = Sample<TabContainerMediator<TabContainerView>>;
using Pages = Sample<PageTabContainerMediator<PageTabContainerView>>;
// These two are types of their own, not aliases like the two above, because popups go by the name
// of their class: the closed ones are listed as "TabsMediator" and "PagesMediator".
struct TabsMediator : Sample<TabContainerPopUpMediator<TabContainerView>> {};
struct PagesMediator : Sample<PageTabContainerPopUpMediator<PageTabContainerView>> {};

class TabsTest : public SampleTest {
protected:
    TabsTest() {
        for (const char letter : std::string("ABCDEF")) {
            // Doubled braces are how fmt writes a single one. For the letter A the second line
            // reads set: {Label: {text: A}}.
            WriteAsset({letter}, fmt::format("use: Prefabs/UI/Samples/Tab\nset: {{Label: {{text: {}}}}}", letter));
        }
    }

    // The Tabs sample carries a PageTabContainerView, which serves the containers with and without
    // pages, so the fields go to it in both cases.
    static std::string ViewWith(const std::string& fields) { return "PageTabContainerView: {" + fields + "}"; }
    template <class T>
    std::shared_ptr<T> OpenWith(const std::string& fields, const std::shared_ptr<ViewInitData>& data = {}) {
        return Open<T>("Tabs", ViewWith(fields), data);
    }

    static constexpr const char* kThreeTabs = "TabsContentPrefabs: [A, B, C]";
    // Six entries over three pages make two tabs a page: A and B, then C and a gap, then E and F.
    static constexpr const char* kThreePages = "TabsContentPrefabs: [A, B, C, ~, E, F], NumPages: 3";
};

TEST_F(TabsTest, TogglesSwitchBetweenContentsThatAreMadeOnceAndAreRecoloured) {
    const auto tabs = OpenWith<Tabs>("TabsContentPrefabs: [A, ~, C, D]");
    // The valid tabs are 0 to 3, so the titles for -1 and 4 are dropped. Tab 1 is the gap and has
    // no toggle on the screen.
    for (const int tab : {-1, 0, 2, 3, 4}) tabs->SetTabTitle(tab, fmt::format("T{}", tab));
    EXPECT_EQ(Texts(), "T0 T2 T3 A");
    TapText("T3");
    TapText("T2");
    EXPECT_EQ(Texts(), "T0 T2 T3 C");
    TapText("T0");
    EXPECT_EQ(Texts(), "T0 T2 T3 A");
    // The return to tab 0 has no second "new0", since a content is made on its first visit and
    // kept. The tab that goes off is reported before the new one is made.
    EXPECT_EQ(tabs->TakeNotes(), "new0 +tab0 -tab0 new3 +tab3 -tab3 new2 +tab2 -tab2 +tab0 ");
    // Tab 2 is switched off and its text is gone from the screen, yet its object stays active:
    // hiding a plain tab does not deactivate it.
    EXPECT_TRUE(ObjectNamed("C").IsActiveInHierarchy());
    // The toggle that is on is white and the other one grey, both in its normal colour and in the
    // graphic that is drawn.
    for (const auto& [name, color] : {std::pair("Toggle0", "FFFFFF"), {"Toggle2", "CCCCCC"}}) {
        EXPECT_EQ(ComponentOf<UiToggle>(name).Colors().normalColor.Hex(), color);
        EXPECT_EQ(ComponentOf<UiGraphic>(name).GetColor().Hex(), color);
    }

    // Choosing the gap is within range, so it is carried out: there is no current tab afterwards,
    // and an error is logged.
    tabs->SetTabIndex(1);
    EXPECT_FALSE(tabs->CurrentTab());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(" : Tab content is null.")));
}

TEST_F(TabsTest, CodeSwitchesWithinRangeWithOrWithoutToggles) {
    for (const std::string toggles : {", TabTogglesParent: ~", ""}) {
        const auto tabs = OpenWith<Tabs>(kThreeTabs + toggles);
        tabs->PreviousTab();
        // -1 and 3 are out of range and leave no notes. 0 is already current but is switched off
        // and on again, which is the second "-tab0 +tab0" below.
        for (const int tab : {-1, 3, 0}) tabs->SetTabIndex(tab);
        // Two steps reach tab 2, the last. The third neither wraps nor switches anything, just as
        // PreviousTab did on tab 0.
        for (int step = 0; step < 3; ++step) tabs->NextTab();
        tabs->PreviousTab();
        EXPECT_EQ(ComponentOf<UiToggle>("Toggle1").IsOn(), toggles.empty());
        EXPECT_THAT(Texts(), EndsWith("TAB B"));

        tabs->Destroy();
        // After Destroy a step must do nothing: "destroyed" stays the last note, and no "-tab1"
        // comes before it.
        tabs->NextTab();
        EXPECT_EQ(tabs->TakeNotes(), "new0 +tab0 -tab0 +tab0 -tab0 new1 +tab1 -tab1 new2 +tab2 -tab2 +tab1 destroyed ");
        EXPECT_EQ(Texts(), "");
    }
}

TEST_F(TabsTest, TheStartTabAndPageAreClamped) {
    // Each case gives the page, the tab and the content expected. With two tabs a page, page 1 and
    // tab 0 is entry 1 * 2 + 0 = 2, which is C. -5 becomes 0, and 7 becomes the last page or the
    // last tab on it, so 7 and 7 give F.
    const std::tuple<int, int, const char*> cases[] = {{-5, -5, "A"}, {0, 1, "B"}, {1, 0, "C"}, {7, 7, "F"}};
    for (const auto& [page, tab, content] : cases) {
        const auto pages = OpenWith<Pages>(kThreePages, std::make_shared<PageTabContainerInitData>(page, tab));
        EXPECT_EQ(pages->CurrentTab()->UIgo()->name, content);
    }

    // Start tab 7 of three is clamped to 2. Here the root of the sample is itself the parent of
    // the contents.
    const auto tabs = Open<Tabs>("Tab", "TabContainerView: {ContentsParent: self, TabsContentPrefabs: [A, B, C]}",
                                 std::make_shared<TabContainerInitData>(7));
    // Makes the tabs that are still lacking without switching to them, hence "new0 new1" and no
    // further "+tab".
    tabs->CreateAllTabs();
    EXPECT_EQ(tabs->TakeNotes(), "new2 +tab2 new0 new1 ");
    // C was made first, yet it comes third among its siblings: contents are placed by tab index
    // and not by the order of their making.
    EXPECT_EQ(tabs->CurrentTab()->UIgo()->SiblingIndex(), 2);
}

TEST_F(TabsTest, ATabChosenBeforeBindingIsTheFirstToBeShown) {
    const auto tabs = std::make_shared<Tabs>();
    context->Injector->InjectInto(*tabs);
    // Open would bind the view at once, so the steps are done by hand here to choose a tab in
    // between. Tab 0 is then never made.
    tabs->SetTabIndex(1);
    tabs->RegisterView(Spawn("use: Prefabs/UI/Samples/Tabs\n" + ViewWith(kThreeTabs), &ObjectNamed("Screens")));
    EXPECT_EQ(tabs->TakeNotes(), "new1 +tab1 ");
}

TEST_F(TabsTest, EachPageKeepsItsOwnContents) {
    const auto pages = OpenWith<Pages>(kThreePages);
    const ITabMediator* first = pages->CurrentTab();
    pages->PreviousPage();
    pages->NextPage();
    EXPECT_EQ(Texts(), "TAB C");
    pages->SetPageIndex(0);
    EXPECT_EQ(pages->CurrentTab(), first);
    // PreviousPage on page 0 leaves no notes. At each change the tab is reported before its page.
    // Tab numbers start again on every page, so page 1 has a "new0" of its own, while the return
    // to page 0 makes nothing.
    EXPECT_EQ(pages->TakeNotes(), "new0 +tab0 +page0 -tab0 -page0 new0 +tab0 +page1 -tab0 -page1 +tab0 +page0 ");

    pages->SetPageActive(2, true);
    RunFrames();
    Tap("Toggle1");
    pages->SetPageIndex(2);
    // Page 2 is the last, so neither this step nor index 3 below leaves it.
    pages->NextPage();
    pages->SetPageIndex(3);
    EXPECT_EQ(Texts(), "TAB TAB F");
    pages->SetPageActive(2, false);
    pages->SetPageActive(1, true);
    // SetPageActive changes the contents but leaves the toggles alone. Page 1 had a single TAB
    // when NextPage opened it, and here the two of page 2 are still there.
    EXPECT_EQ(Texts(), "TAB TAB C");

    const engine::Ref<SceneObject> hidden = first->UIgo();
    // Moves the content out of the container's own objects, so it disappears only if Destroy goes
    // through the contents themselves.
    hidden->SetParent(&ObjectNamed("Popups"));
    pages->Destroy();
    pages->PreviousPage();
    RunFrames();
    EXPECT_FALSE(hidden);
}

TEST_F(TabsTest, AViewWithoutTemplatesOrPagesIsAnErrorAndStaysEmpty) {
    Open<Tabs>("Tabs")->SetTabIndex(0);
    // No templates, no pages, and one template for two pages, which is less than a tab for each.
    // Together with the container opened above that makes four errors, and every later call has to
    // cope with having no tabs.
    for (const char* changes : {"", "TabsContentPrefabs: [A], NumPages: 0", "TabsContentPrefabs: [A], NumPages: 2"}) {
        const auto pages = OpenWith<Pages>(changes);
        pages->NextPage();
        pages->NextTab();
        EXPECT_EQ(pages->TakeNotes(), "");
    }
    EXPECT_EQ(Texts(), "");
    EXPECT_THAT(log.TakeErrors(), AllOf(SizeIs(4), Each(HasSubstr("Sample has no tabs"))));
}

TEST_F(TabsTest, ListsServeAsContentsAndAHiddenOneTakesNoClicks) {
    OpenWith<Tabs>("TabsContentPrefabs: [Prefabs/UI/Samples/List, Prefabs/UI/Samples/VirtualList]");
    TapText("0");
    Tap("Toggle1");
    EXPECT_FALSE(ObjectNamed("List").IsActiveSelf());
    TapText("1");
    EXPECT_EQ(Texts(), "TAB TAB 0 [1] 2");

    Tap("Toggle0");
    // A hidden virtual list stays active, unlike the plain List above, so its rows still lie where
    // the next tap goes. That tap must select 2 in List only; the last line shows that the virtual
    // list kept its 1.
    EXPECT_TRUE(ObjectNamed("VirtualList").IsActiveSelf());
    TapText("2");
    EXPECT_EQ(Texts(), "TAB TAB 0 1 [2]");
    Tap("Toggle1");
    EXPECT_EQ(Texts(), "TAB TAB 0 [1] 2");
}

TEST_F(TabsTest, PopupsCloseByTheBackButtonOrByGoingBackFromTheFirstPage) {
    WriteAsset("Prefabs/UI/Popups/Tabs", "use: Prefabs/UI/Samples/Tabs\n" + ViewWith(kThreePages));
    WriteAsset("Prefabs/UI/Popups/Pages", "use: Prefabs/UI/Popups/Tabs");
    popups.ShowPopUp<TabsMediator>();
    popups.HandleBackButon();
    const auto pages = popups.ShowPopUp<PagesMediator>(std::make_shared<PageTabContainerInitData>(1, 0));
    // From page 1 this is an ordinary step back to page 0. The next call starts on the first page,
    // where a popup closes instead of staying as other containers do.
    pages->PreviousPage();
    EXPECT_EQ(Texts(), "TAB TAB A");
    pages->PreviousPage();
    EXPECT_THAT(closed, ElementsAre("TabsMediator", "PagesMediator"));
    EXPECT_EQ(Texts(), "");
}

}  // namespace
