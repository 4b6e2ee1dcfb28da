/*
 * Opens popups of two related classes and checks which ones the manager closes, in what order, and
 * what remains for the back button. The order is read from the fixture's closed list and from the
 * children left under Popups. The harder cases close a second popup, or throw, from inside a
 * popup's own Destroy().
 */
#include "support/mediator_test.h"
#include "tarnvel/ui/popups/popup_mediator.h"

using namespace Tarnvel;
using namespace testing;

namespace {

struct NoteMediator : PopupMediator<View> {
    void Destroy() override {
        // The base goes first, so onDestroy runs when this popup's own teardown is already done.
        PopupMediator::Destroy();
        onDestroy();
    }
    engine::Delegate<> onDestroy;
};
// Derived from NoteMediator so that matching by exact class can be told apart from matching by
// base class.
struct MemoMediator : NoteMediator {};

class PopUpManagerTest : public MediatorTest {
protected:
    PopUpManagerTest() {
        WriteAsset("Prefabs/UI/Popups/Note", "{UiRect: {}, View: {}}");
        WriteAsset("Prefabs/UI/Popups/Memo", "use: Prefabs/UI/Popups/Note");
    }
};

TEST_F(PopUpManagerTest, ClosesByExactClassAndTheNewestFirst) {
    const auto openThree = [this] {
        closed.clear();
        popups.ShowPopUp<NoteMediator>();
        popups.ShowPopUp<MemoMediator>();
        popups.ShowPopUp<NoteMediator>();
    };
    openThree();
    // Closes both notes but spares the memo, although it derives from NoteMediator.
    popups.ClosePopUp<NoteMediator>();
    RunFrames();
    EXPECT_THAT(ChildrenOf("Popups"), ElementsAre("Memo"));

    openThree();
    // The memo left from the first round is still open, so two memos are closed here and two notes
    // remain.
    popups.CloseAllExcept<NoteMediator>();
    RunFrames();
    EXPECT_THAT(ChildrenOf("Popups"), ElementsAre("Note", "Note"));

    openThree();
    EXPECT_TRUE(popups.HandleBackButon());
    EXPECT_THAT(closed, ElementsAre("NoteMediator"));
    popups.CloseAll();
    // Two older notes lie beneath the three new popups. The back button took the newest note, and
    // CloseAll() then works down from the memo to the oldest.
    EXPECT_THAT(closed, ElementsAre("NoteMediator", "MemoMediator", "NoteMediator", "NoteMediator", "NoteMediator"));
    EXPECT_FALSE(popups.HandleBackButon());
}

TEST_F(PopUpManagerTest, AWalkPassesOverACompanionThatWasClosedOnTheWay) {
    popups.ShowPopUp<NoteMediator>();
    const auto companion = popups.ShowPopUp<MemoMediator>();
    popups.ShowPopUp<NoteMediator>()->onDestroy = [&] { companion->Close(); };
    popups.CloseAll();
    // The companion finishes closing while the newest note is still inside its Destroy(), so it is
    // recorded first. The walk must then skip it and not close it again.
    EXPECT_THAT(closed, ElementsAre("MemoMediator", "NoteMediator", "NoteMediator"));
}

TEST_F(PopUpManagerTest, AFailedCloseIsAWarningAndStillTakesThePopupOffTheList) {
    popups.ShowPopUp<NoteMediator>()->onDestroy = [] { throw std::runtime_error("stuck"); };
    popups.CloseAll();
    popups.ClosePopUp(nullptr);
    // The second warning comes from closing a null popup.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(R"(<color="red">Tarnvel.PopUpManager : stuck</color>)", _));
    // A close that threw is not reported as closed, yet the popup has left the list, so the back
    // button finds nothing to handle.
    EXPECT_THAT(closed, IsEmpty());
    EXPECT_FALSE(popups.HandleBackButon());
}

}  // namespace
