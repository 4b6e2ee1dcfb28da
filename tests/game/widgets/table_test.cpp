/*
 * Fills a table with two columns and two rows, then changes it by index and checks the visible
 * texts, the highlight and the logged errors. The fixture initialises the table first and adds a
 * row before its cells, because a cell is added to an existing row.
 */
#include "game/widgets/table/table.h"

#include "engine/ui/ui_queries.h"
#include "widgets_test.h"

using namespace Tarnvel::UIExtenstions;
using testing::ElementsAre;

namespace {

class TableTest : public WidgetsTest {
protected:
    TableTest() {
        Show("- {use: Widgets/Table}");
        table = &ComponentOf<Table>("Table");
        table->Initialize();
        for (const char* title : {"Name", "Coins"}) table->AddCellToHeader(title);
        for (int row = 0; row < 2; ++row) {
            table->AddRow();
            for (const char* column : {"a", "b"}) table->AddCell(row, column + std::to_string(row));
        }
    }
    std::string Shown() {
        RunFrames();
        std::string texts;
        for (const engine::TextLabel* label : engine::VisibleLabels()) texts += label->Text() + " ";
        return texts;
    }
    bool Highlighted(int row) const { return table->GetRow(row)->Object().FindChild("Highlighter")->IsActiveSelf(); }

    Table* table;
};

TEST_F(TableTest, ShowsWhatIsAddedUntilItIsRemoved) {
    table->GetCell(1, 0)->SetFlexibleWidth(2);
    EXPECT_EQ(Shown(), "Name Coins a0 b0 a1 b1 ");
    // Read after Shown, which has run frames for the new width to take effect.
    EXPECT_EQ(table->GetCell(1, 0)->Object().GetComponent<engine::UiRect>()->Size(), Vec2(400, 60));
    table->RemoveRow(1);
    table->RemoveCell(0, 0);
    EXPECT_EQ(Shown(), "Name Coins b0 ");
    EXPECT_EQ(table->GetCellsOfRow(0)->size(), 1u);
    table->RemoveAll();
    EXPECT_EQ(Shown(), "");
}

TEST_F(TableTest, HighlightsOneRowAtATime) {
    table->HighlightRow(0, true);
    table->HighlightRow(1, true);
    EXPECT_FALSE(Highlighted(0));
    EXPECT_TRUE(Highlighted(1));
    // There is no row 7, yet the old highlight is still taken away.
    table->HighlightRow(7, true);
    EXPECT_FALSE(Highlighted(1));
}

TEST_F(TableTest, ABadIndexIsLoggedAndChangesNothing) {
    // A call has to fail for the next one to run, because || stops at the first true value; the
    // first four log entries below rely on that. With two rows and two titles, index 2 is the
    // first past the end.
    EXPECT_FALSE(table->AddCell(2, "x") || table->GetCell(0, 5) || table->GetRow(-1) || table->GetHeaderCell(2));
    table->RemoveRow(2);
    table->RemoveCell(-1, 0);
    table->RemoveCell(0, 2);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("AddCell. There is no such row 2", "GetCell. There is no such cell 5",
                            "GetRow. There is no such row -1", "GetHeaderCell. There is no such cell 2",
                            "RemoveRow. There is no such row 2", "RemoveCell. There is no such row -1",
                            "RemoveCell. There is no such cell 2"));
    EXPECT_EQ(Shown(), "Name Coins a0 b0 a1 b1 ");
}

}  // namespace
