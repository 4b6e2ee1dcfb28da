/*
 * Exercises the list mediators with rows of numbers: showing data, selecting by tap and by code,
 * removing entries, searching, and closing as a popup. A selected row shows its number in
 * brackets, so the visible text tells both content and selection. Hooks and bus events go into one
 * string, which fixes their order relative to each other. The data is a shared collection that the
 * list edits in place, while rows are kept for reuse when the data shrinks.
 */
#include "sample_test.h"

using namespace engine;
using namespace Tarnvel;
using namespace testing;

namespace {

// Writes the overridden hooks and the events from the bus into the same string. Listeners are
// added after the base Init().
struct PlainList : NumberList<ListContainerMediator> {
    void Init() override {
        ListContainerMediator::Init();
        Note<ListItemClickedEvent>("Clicked");
        Note<ListItemSelectedEvent>("Selected");
        Note<ListItemUnselectedEvent>("Unselected");
    }
    template <class Event>
    void Note(const char* name) {
        EventBus().AddListener<Event>([this, name](const Event& e) { Note(name, e.ItemIndex); });
    }
    void Note(const char* name, int index) { notes += fmt::format("{}{} ", name, index); }
    void ListItemClicked(int index) override { Note("clicked", index); }
    void ListItemSelected(int index) override { Note("selected", index); }
    void ListItemUnselected(int index) override { Note("unselected", index); }
    void SelectionUpdated(int index) override { Note("updated", index); }
    std::string TakeNotes() { return std::exchange(notes, {}); }

    using ListContainerMediator::FindDataproviderByCustom, ListContainerMediator::FindItemMediatorByCustom;
    using ListContainerMediator::GetMediator, ListContainerMediator::GetMediatorAt;

    /// Hooks in small letters, events with a capital.
    std::string notes;
};

class ListTest : public SampleTest {
protected:
    ListTest() { list->SetData(numbers); }

    // The list works on this collection itself and not on a copy: RemoveItemAt() shortens *numbers
    // too. Both members exist before the constructor body passes one to the other.
    SharedList<std::shared_ptr<Number>> numbers = Numbers(6);
    std::shared_ptr<PlainList> list = Open<PlainList>("List");
};

TEST_F(ListTest, NewDataReusesTheRowsAndClearsTheSelection) {
    TapText("1");
    EXPECT_EQ(Texts(), "0 [1] 2 3 4 5");
    list->SetData(Numbers(3));
    EXPECT_EQ(Texts(), "0 1 2");
    EXPECT_FALSE(list->GetSelectedIndex());
    EXPECT_FALSE(list->GetSelectedItem());
    list->SetData(Numbers(0));
    EXPECT_EQ(Texts(), "Nothing here");
    list->SetData(Numbers(5));
    EXPECT_EQ(Texts(), "0 1 2 3 4");
    // Five entries are visible, but six rows exist: those made for the first data are hidden when
    // not needed and never removed.
    EXPECT_THAT(ChildrenOf("Items"), SizeIs(6));
}

TEST_F(ListTest, AClickRunsTheHooksAndThenRaisesTheEvents) {
    TapText("2");
    list->TakeNotes();
    TapText("4");
    // The hooks run from the selection outwards to the click, and then the events follow with the
    // click first.
    EXPECT_EQ(list->TakeNotes(), "updated4 selected4 clicked4 Clicked4 Selected4 ");
    EXPECT_EQ(Texts(), "0 1 2 3 [4] 5");
    // A tap on the selected row counts as a click but leaves the selection alone until
    // Unselectable is set.
    TapText("[4]");
    EXPECT_EQ(list->TakeNotes(), "clicked4 Clicked4 ");
    list->Unselectable = true;
    TapText("[4]");
    EXPECT_EQ(list->TakeNotes(), "updated4 unselected4 clicked4 Clicked4 Unselected4 ");
    EXPECT_EQ(Texts(), "0 1 2 3 4 5");

    // Disabling the row's mediator makes its button refuse input, so the tap reaches neither hooks
    // nor events.
    list->GetMediatorAt(0)->SetEnabled(false);
    TapText("0");
    EXPECT_FALSE(list->GetMediatorAt(0)->UIgo()->GetComponent<UiPushButton>()->IsInteractable());
    EXPECT_EQ(list->TakeNotes(), "");
}

TEST_F(ListTest, CodeSelectsWithoutEventsAndOnlyWhatHasAnEntry) {
    list->SetData(Numbers(3));
    // Only the first 1 changes anything. The second is already selected, and -1, 3 and 6 have no
    // entry, even though a row for index 3 is left over from the six-entry data.
    for (const int index : {1, 1, -1, 3, 6}) list->SelectItemAt(index);
    EXPECT_THAT(list->SelectedItemIndexes(), ElementsAre(1));
    for (const int index : {0, 1, 7}) list->UnselectItemAt(index);
    // One "updated1" comes from selecting and one from unselecting. Changes made by code run
    // SelectionUpdated but no selected or unselected hook and no event.
    EXPECT_EQ(list->TakeNotes(), "updated1 updated1 ");
}

TEST_F(ListTest, AMultipleSelectionKeepsItsOrderAndFollowsItsEntriesThroughRemovals) {
    // Copies the pointers, since the removals below shrink the shared collection and shift its
    // indexes.
    const auto original = *numbers;
    list->Multiselect = true;
    for (const char* text : {"3", "1", "5"}) TapText(text);
    // The single-selection getters return the entry that was selected first, not the one with the
    // lowest index.
    EXPECT_EQ(list->GetSelectedIndex(), 3);
    EXPECT_EQ(list->GetSelectedItem(), original[3]);

    // The indexes -1 and 6 are out of range and ignored. Removing entry 2 moves the selected 3 and
    // 5 down to indexes 2 and 4, while 1 stays in place.
    for (const int index : {-1, 6, 2}) list->RemoveItemAt(index);
    EXPECT_EQ(Texts(), "0 [1] [3] 4 [5]");
    EXPECT_THAT(list->GetSelectedItems(), ElementsAre(original[3], original[1], original[5]));
    list->RemoveItemAt(1);
    TapText("4");
    EXPECT_EQ(Texts(), "0 [3] [4] [5]");
    // Removing the selected 1 drops it from the selection and moves 3 and 5 to indexes 1 and 3.
    // The tapped 4, at index 2, joins at the end, so the order is that of selection and not of
    // position.
    EXPECT_THAT(list->SelectedItemIndexes(), ElementsAre(1, 3, 2));

    for (int left = 4; left > 0; --left) list->RemoveItemAt(0);
    EXPECT_THAT(*numbers, IsEmpty());
    EXPECT_EQ(Texts(), "Nothing here");
    list->SetData(Numbers(6));
    // The reused rows must not bring back brackets from the selection that was removed with its
    // entries.
    EXPECT_EQ(Texts(), "0 1 2 3 4 5");
}

TEST_F(ListTest, FindsEntriesByIdentityOrByAComparator) {
    EXPECT_EQ(list->FindItemIndex(numbers->at(4)), 4);
    // An equal value in another object is not found, because entries are compared by pointer.
    EXPECT_EQ(list->FindItemIndex(std::make_shared<Number>(4)), -1);
    const auto above = [](const std::shared_ptr<Number>& number, int limit) { return number->value > limit; };
    // Several entries exceed the limit of 2, and the first of them, at index 3, is returned. With
    // a limit of 5 nothing matches and the result is null.
    EXPECT_EQ(list->FindDataproviderByCustom(above, 2), numbers->at(3));
    EXPECT_EQ(list->FindItemMediatorByCustom(above, 2), list->GetMediator(3));
    EXPECT_FALSE(list->FindDataproviderByCustom(above, 5));
    EXPECT_FALSE(list->FindItemMediatorByCustom(above, 5));
}

TEST_F(SampleTest, TheBaseListKeepsEntriesAndSelectionWithoutRows) {
    const auto list = Open<ListBaseMediator<ListContainerView, NumberRow, Number>>(
        "Tab", "ListContainerView: {ContentsParent: self, ItemPrefab: Prefabs/UI/Samples/Row}");
    list->SetData(Numbers(3));
    list->SelectItemAt(2);
    list->RemoveItemAt(0);
    // The selection follows its entry from index 2 to index 1. The base class does this without
    // creating rows, hence the empty text.
    EXPECT_EQ(list->GetSelectedItem()->value, 2);
    EXPECT_EQ(Texts(), "");
}

TEST_F(SampleTest, AListWhoseTemplateLacksItsViewIgnoresData) {
    const auto list = Open<NumberList<ListContainerMediator>>("Tab");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Does not have component type")));
    // With no view the data is not taken over, so even index 0 has no entry afterwards.
    list->SetData(Numbers(3));
    EXPECT_FALSE(list->GetDataproviderAt(0));
}

// The class name without its Mediator ending picks the template, so these two load Popups/List and
// Popups/LongList.
struct ListMediator : NumberList<ListContainerPopupMediator> {};
struct LongListMediator : NumberList<VirtualListPopupMediator> {};

TEST_F(SampleTest, AListPopupClosesByTheBackButtonOrInsideAClickOnItsRow) {
    const auto check = [this](const auto& open) {
        open()->SetData(Numbers(3));
        EXPECT_EQ(Texts(), "0 1 2");
        EXPECT_TRUE(popups.HandleBackButon());
        EXPECT_EQ(Texts(), "");

        // The temporary shared pointer is gone after this line, so the popup manager has to keep
        // the list alive. The listener captures the raw pointer, which avoids the list owning
        // itself through its own event bus.
        auto* list = open().get();
        list->SetData(Numbers(30));
        // The list closes and is given new data while the click on its row is still being handled,
        // so neither it nor its rows may vanish beneath the running call. The template keyword is
        // needed because the type of list depends on the parameter.
        list->EventBus().template AddListener<ListItemClickedEvent>([list](const auto&) {
            list->Close();
            list->SetData(Numbers(40));
        });
        TapText("1");
        EXPECT_THAT(ChildrenOf("Popups"), IsEmpty());
        EXPECT_FALSE(popups.HandleBackButon());
    };
    WriteAsset("Prefabs/UI/Popups/List", "use: Prefabs/UI/Samples/List");
    WriteAsset("Prefabs/UI/Popups/LongList", "use: Prefabs/UI/Samples/VirtualList");
    check([this] { return popups.ShowPopUp<ListMediator>(); });
    check([this] { return popups.ShowPopUp<LongListMediator>(); });
}

}  // namespace
