#pragma once

#include "engine/assets/object_template.h"
#include "game/widgets/table/table_cell.h"
#include "game/widgets/table/table_row.h"

namespace Tarnvel::UIExtenstions {

/// Rows of text cells under an optional header, built from templates and arranged by the layouts on their parents.
/// An index that names no row or cell is a logged error, and gives nothing.
class Table final : public engine::SceneComponent {
public:
    using Cells = std::vector<engine::Ref<TableCell>>;

    static void Describe(engine::Fields<Table>& fields);

    /// Begins with empty lists. It destroys nothing; RemoveAll does.
    void Initialize();

    TableCell& AddCellToHeader(std::string_view text);
    TableRow& AddRow();
    TableCell* AddCell(int row, std::string_view text);

    TableRow* GetRow(int row) const;
    /// Good until a row is added or removed.
    const Cells* GetCellsOfRow(int row) const;
    TableCell* GetCell(int row, int cell) const;
    TableCell* GetHeaderCell(int cell) const;

    /// Takes the highlight from the row that had it. Here an index that names no row is no error.
    void HighlightRow(int row, bool enable);

    void RemoveRow(int row);
    void RemoveCell(int row, int cell);
    /// The header's cells too.
    void RemoveAll();

private:
    struct Row {
        engine::Ref<TableRow> view;
        Cells cells;
    };

    void OnFirstFrame() override;

    bool EnableHeader = false;
    engine::Ref<engine::SceneObject> Header;
    engine::Ref<engine::UiRect> HeaderCellParent;
    engine::Ref<engine::UiRect> TableRowParent;
    engine::TemplateOf<TableCell> HeaderCellPrefab;
    engine::TemplateOf<TableRow> TableRowPrefab;
    engine::TemplateOf<TableCell> TableCellPrefab;

    Cells _headerCells;
    std::vector<Row> _tableRows;
    engine::Ref<TableRow> _previousHighlightedRow;
};

}  // namespace Tarnvel::UIExtenstions
