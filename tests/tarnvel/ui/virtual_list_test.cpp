/*
 * Scrolls, drags and selects in a virtual list, where a few row objects serve any number of
 * entries by moving from one end of the view to the other. Tests move the content directly or with
 * a finger and then read back which entry every row holds and where it lies. The listener on the
 * scroller collects in moves each step of the window, so a test can also tell how much work a
 * scroll caused. The mapping of entries to row objects is tested by itself at the end.
 */
#include <set>

#include "sample_test.h"

using namespace engine;
using namespace Tarnvel;
using namespace testing;

namespace {

using VirtualList = NumberList<VirtualListMediator>;

/// The sample is 500 high, with rows of 100 below a padding of 10.
class VirtualListTest : public SampleTest {
protected:
    void OpenWith(int entries, const std::string& changes = "") {
        list = Open<VirtualList>("VirtualList", changes);
        list->SetData(Numbers(entries));
        // Added after the data is set, so moves holds only what scrolling causes from then on.
        ComponentOf<VirtualListScroller>("Sample").ItemIndexChangedEvent.AddListener(
            [this](int increment) { moves.push_back(increment); });
    }
    // Grows from 0 as the list is scrolled towards its end.
    static float Scrolled() { return RectOf("Items").AnchoredPosition().y; }
    void ScrollTo(float y) {
        RectOf("Items").SetAnchoredPosition({0, y});
        RunFrames();
    }

    /// The active rows in the order of their creation, each as its text and its distance from the content's top.
    static std::string Rows() {
        std::string rows;
        for (const auto& row : ObjectNamed("Items").Children()) {
            if (!row->IsActiveSelf()) continue;
            // Rows hang below the top of the content, so their y is negative and is turned round
            // to give a distance.
            rows += fmt::format("{}@{} ", row->GetComponentInChildren<TextLabel>()->Text(),
                                -row->GetComponent<UiRect>()->AnchoredPosition().y);
        }
        return rows;
    }

    /// Whether the rows on the screen fill the view without a gap, each with the entry that belongs there.
    static AssertionResult ShowsTheRightEntries(int entries) {
        const float viewTop = RectOf("Sample").Bounds(1).max.y;
        std::set<int> shown;
        for (const auto& row : ObjectNamed("Items").Children()) {
            const int entry = std::stoi(row->GetComponentInChildren<TextLabel>()->Text());
            const double depth = viewTop - row->GetComponent<UiRect>()->Bounds(1).max.y;
            // The depth below the top of the view plus the scrolled distance is the place in the
            // content, which for entry 3 has to be 10 + 100 * 3 = 310. This holds only while no
            // taller, selected row lies above. The tolerance is needed near the end of long lists:
            // above 8,388,608 a float can only hold whole numbers.
            if (row->IsActiveSelf() && std::abs(depth + Scrolled() - (10 + 100.0 * entry)) < 2) shown.insert(entry);
        }
        const auto entryAt = [&](double depth) {
            // Scrolled to 160, the view reaches from entry (160 - 10) / 100 = 1 to entry (660 -
            // 10) / 100 = 6. The clamp covers a list dragged beyond either end.
            return std::clamp(static_cast<int>((Scrolled() + depth - 10) / 100), 0, entries - 1);
        };
        for (int entry = entryAt(0); entry <= entryAt(500); ++entry) {
            if (!shown.contains(entry)) return AssertionFailure() << entry << " at " << Scrolled() << ": " << Rows();
        }
        return AssertionSuccess();
    }

    std::shared_ptr<VirtualList> list;
    std::vector<int> moves;
};

TEST_F(VirtualListTest, TheRowThatLeavesAtOneEndComesBackAtTheOther) {
    OpenWith(100);
    EXPECT_THAT(EdgesOf("Sample"), ElementsAre(610, 290, 1310, 790));
    // 100 rows of 100 and another 30, of which 10 is the padding at the top.
    EXPECT_EQ(RectOf("Items").Size().y, 10030);
    const std::string atTheTop = "0@10 1@110 2@210 3@310 4@410 5@510 6@610 ";
    // The seven rows cover 10 to 710 and the view now shows 160 to 660, which leaves 50 to spare
    // at the bottom. One unit further, row 0 is moved below the others as entry 7, in the same
    // object and so still first in the text.
    ScrollTo(160);
    EXPECT_EQ(Rows(), atTheTop);
    ScrollTo(161);
    EXPECT_EQ(Rows(), "7@710 1@110 2@210 3@310 4@410 5@510 6@610 ");
    // Passes the limits at 260 and 360 as well, which makes three moves down. The way back makes
    // three up and gives every object its old entry again.
    ScrollTo(400);
    ScrollTo(0);
    EXPECT_EQ(Rows(), atTheTop);
    EXPECT_THAT(moves, ElementsAre(1, 1, 1, -1, -1, -1));
}

TEST_F(VirtualListTest, AHundredThousandEntriesAreDraggedFlungAndLeaptThroughOnSevenRows) {
    constexpr int kEntries = 100'000;
    OpenWith(kEntries);
    const auto stroke = [this](float from, float to, int frames) {
        Finger(Kind::Down, {480, from});
        for (int frame = 1; frame <= frames; ++frame) {
            // The same 380 units in fewer frames make a faster finger: 19 a frame over 20 frames,
            // all at once in a single one.
            Finger(Kind::Move, {480, std::lerp(from, to, static_cast<float>(frame) / frames)});
            ASSERT_TRUE(ShowsTheRightEntries(kEntries));
        }
        Finger(Kind::Up, {480, to});
        // Checks each frame of the glide that follows the release too.
        for (int frame = 0; frame < 40; ++frame, RunFrames()) ASSERT_TRUE(ShowsTheRightEntries(kEntries));
    };
    for (const int frames : {60, 20, 5, 2, 1, 1, 30}) stroke(150, 530, frames);
    // The finger covers only 7 * 380 = 2660 in these strokes; the rest comes from gliding on after
    // each release.
    EXPECT_GT(Scrolled(), 10'000);
    stroke(390, 10, 3);

    moves.clear();
    ScrollTo(9'999'000);
    EXPECT_TRUE(ShowsTheRightEntries(kEntries));
    // A leap over almost 100,000 entries costs one move for each of the seven rows and not one for
    // each entry passed.
    EXPECT_THAT(moves, SizeIs(7));
    // Lets any motion die away before the list is put near its end again. The stroke then pulls it
    // beyond the end, and the second after it is for settling on the last entries.
    RunSeconds(4);
    ScrollTo(9'999'000);
    stroke(150, 530, 10);
    RunSeconds(1);
    EXPECT_EQ(Texts(), "99995 99996 99997 99998 99999");
    TapText("99997");
    EXPECT_THAT(list->SelectedItemIndexes(), ElementsAre(99'997));
    EXPECT_THAT(ChildrenOf("Items"), SizeIs(7));
}

TEST_F(VirtualListTest, SpareRowsAreHiddenAndAShortListNeverMovesItsWindow) {
    OpenWith(3, "VirtualListScroller: {NumRenderers: 9}");
    ScrollTo(400);
    EXPECT_EQ(Rows(), "0@10 1@110 2@210 ");
    list->SetData(Numbers(0));
    ScrollTo(400);
    EXPECT_EQ(Rows(), "");
    list->SetData(Numbers(20));
    EXPECT_EQ(Rows(), "0@10 1@110 2@210 3@310 4@410 5@510 6@610 ");
    // Nine row objects exist, but only seven are active even with twenty entries to show; the
    // other two stay hidden.
    EXPECT_THAT(ChildrenOf("Items"), SizeIs(9));
    EXPECT_THAT(moves, IsEmpty());
}

TEST_F(VirtualListTest, ASelectedEntryGetsMoreRoomAndStaysSelectedOutOfSight) {
    OpenWith(100);
    TapText("2");
    // The selected row is 150 high, so entry 3 starts at 210 + 150 = 360, and the content grows by
    // the same 50.
    EXPECT_EQ(Rows(), "0@10 1@110 [2]@210 3@360 4@460 5@560 6@660 ");
    EXPECT_EQ(RectOf("Items").Size().y, 10080);
    // Entry 40 has no row at this moment. Selecting it takes the selection from 2, whose row
    // shrinks again.
    list->SelectItemAt(40);
    EXPECT_EQ(Rows(), "0@10 1@110 2@210 3@310 4@410 5@510 6@610 ");
    // Entry 39 starts at 10 + 39 * 100 = 3910, exactly at the top of the view.
    ScrollTo(3910);
    EXPECT_EQ(Texts(), "39 [40] 41 42 43");

    list->RemoveItemAt(1);
    // Removing an entry brings the list back to its top and drops the selection, so the height is
    // 99 * 100 + 30, without the extra 50.
    EXPECT_EQ(Texts(), "0 2 3 4 5");
    EXPECT_EQ(RectOf("Items").Size().y, 9930);
    EXPECT_FALSE(list->GetSelectedIndex());
}

TEST_F(VirtualListTest, TallRowsLeaveNoGapInTheView) {
    OpenWith(100, "VirtualListScroller: {SelectedItemSize: 300}");
    list->SelectItemAt(0);
    // With normal rows the window would have moved after 160. Row 0 now reaches down to 310 and is
    // still in view, so it must not be taken away.
    ScrollTo(200);
    EXPECT_THAT(Rows(), StartsWith("[0]@10 1@310 "));
    EXPECT_THAT(moves, IsEmpty());

    list->Multiselect = true;
    for (int entry = 1; entry < 10; ++entry) list->SelectItemAt(entry);
    // Ten selected rows of 300 end at 3010, so entry 30 starts at 3010 + 20 * 100 = 5010, just
    // below the top of the view.
    ScrollTo(5005);
    EXPECT_EQ(Texts(), "30 31 32 33 34");
    // Takes 10 * 200 = 2000 from the rows above the view, so other entries belong in it at once.
    list->UnselectAll();
    EXPECT_TRUE(ShowsTheRightEntries(100));
}

TEST_F(VirtualListTest, ABadlyAuthoredViewIsReported) {
    OpenWith(5, "ListContainerTabView: {ListScroller: ~}");
    // Without its scroller the list takes no data and makes no rows, and calls on it must still be
    // harmless.
    list->SelectItemAt(0);
    EXPECT_FALSE(list->GetDataproviderAt(0));
    EXPECT_THAT(ChildrenOf("Items"), IsEmpty());
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(EndsWith("needs Tarnvel.VirtualListScroller to work properly.</color>")));

    OpenWith(5, "ListContainerTabView: {ContentsParent: self}");
    OpenWith(5, "horizontal: true");
    EXPECT_EQ(Texts(), "0 1 2 3 4");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith("whose content is ContentsParent"),
                                              EndsWith("currently support only vertical scroll")));

    // NormalItemSize has no usable default: leaving it out fails like a negative value, as soon as
    // the view is made.
    for (const char* yaml : {"VirtualListScroller: {}", "VirtualListScroller: {NormalItemSize: -1}"}) {
        EXPECT_THAT([&] { Spawn(yaml); },
                    ThrowsMessage<std::exception>(HasSubstr("'NormalItemSize' must be positive")));
    }
}

TEST(VirtualizedListMapperTest, MapsAnyEntryIntoTheRing) {
    VirtualizedListMapper mapper(7, 100);
    // 9 mod 7 is 2 for the first row, and the last of the seven holds entry 15, which is 1. Entry
    // -1 has to give 6, where the % of C++ would give -1. An empty list gives 0.
    mapper.FirstDataIndex = 9;
    EXPECT_EQ(mapper.FirstViewIndex(), 2);
    EXPECT_EQ(mapper.LastViewIndex(), 1);
    EXPECT_EQ(mapper.GetViewIndex(-1), 6);
    EXPECT_EQ(VirtualizedListMapper(7, 0).LastViewIndex(), 0);
}

}  // namespace
