/*
 * Steps a select button through its values by real taps and by SetIndex, and compares the label or
 * icon shown and the indexes raised through onSelect. The fixture makes the mediator from the
 * Samples template, finds its view by object name and gathers the raised indexes, which each test
 * checks as one sequence.
 */
#include "support/mediator_test.h"
#include "tarnvel/ui/select_buttons/select_button_mediators.h"

using namespace engine;
using namespace Tarnvel;
using namespace testing;

namespace {

class SelectButtonTest : public MediatorTest {
protected:
    SelectButtonTest() {
        button->onSelect.AddListener([this](int index) { raised.push_back(index); });
        RunFrames();
    }

    // Has to stay above view: members are initialised in this order, and the lookup by name needs
    // the object that this call creates.
    std::shared_ptr<SelectButtonMediator> button = ui.CreateUIMediator<SelectButtonMediator>("Samples/");
    SelectButtonView& view = ComponentOf<SelectButtonView>("SelectButton");
    std::vector<int> raised;
};

TEST_F(SelectButtonTest, ClicksStepThroughTheValuesAndWrap) {
    Tap("SelectButton");
    // The tap above comes before there are any values and raises nothing. The empty list below
    // leaves these three in place, as the "A" at the front of the expected text shows.
    button->SetItems(MakeSharedList<std::string>({"A", "B", "C"}));
    button->SetItems(MakeSharedList<std::string>());
    std::string shown = view.Label->Text();
    for (int click = 0; click < 4; ++click) {
        Tap("SelectButton");
        shown += view.Label->Text();
    }
    EXPECT_EQ(shown, "ABCAB");

    button->SetItems(MakeSharedList<std::string>({"Only"}));
    EXPECT_EQ(view.Label->Text(), "Only");
    Tap("SelectButton");
    // Four clicks over three values give 1, 2, 0, 1, and the sole value "Only" gives the last 0.
    EXPECT_THAT(raised, ElementsAre(1, 2, 0, 1, 0));
}

TEST_F(SelectButtonTest, AnIndexWrapsAfterItHasBeenCompared) {
    button->SetItems(MakeSharedList<std::string>({"A", "B", "C"}));
    button->SetIndex(1, true);
    EXPECT_EQ(view.Label->Text(), "B");
    // The current index is 1, so 1 changes nothing. 4 differs from 1 and is raised, although it
    // wraps to 1 as well; -1 wraps to 2 and -6 to 0. The earlier call with true raised nothing.
    for (const int index : {1, 4, -1, -6}) button->SetIndex(index, false);
    EXPECT_THAT(raised, ElementsAre(1, 2, 0));
}

TEST_F(SelectButtonTest, WhileNotInteractableItIgnoresClicksAndGreysItsLabel) {
    button->SetItems(MakeSharedList<std::string>({"A", "B"}));
    view.SetInteractable(false);
    Tap("SelectButton");
    EXPECT_THAT(raised, IsEmpty());
    EXPECT_EQ(view.Label->GetColor(), view.Button->Colors().disabledColor);
    view.SetInteractable(true);
    EXPECT_EQ(view.Label->GetColor().Hex(), "FFF4DC");
}

TEST_F(SelectButtonTest, TheIconVariantShowsItsViewsSpritesAndKeepsTheLastOverAGap) {
    const auto icons = ui.CreateUIMediator<SelectIconButtonMediator>("Samples/");
    const auto& iconView = ComponentOf<SelectIconButtonView>("SelectIconButton");
    RunFrames();
    // The taps lead through the indexes 0, 1, 2, 0 and end on 1. Entry 1 is the gap, so the sprite
    // of entry 0 stays while it is selected.
    for (const int shown : {0, 0, 2, 0}) {
        EXPECT_EQ(iconView.Icon->GetSprite(), iconView.Items[shown]);
        Tap("SelectIconButton");
    }
    EXPECT_EQ(icons->SelectedIndex(), 1);
}

TEST_F(SelectButtonTest, OneWithoutATemplateStillKeepsItsValue) {
    const auto unbound = ui.CreateUIMediator<SelectButtonMediator>("Nowhere/");
    // The mediator is still returned when its template cannot be found. It has no view then, so
    // the calls below must work on its values alone.
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("does not exist")));
    unbound->SetItems(MakeSharedList<std::string>({"A", "B"}));
    unbound->SetIndex(1, true);
    EXPECT_EQ(unbound->SelectedItem(), "B");
}

}  // namespace
