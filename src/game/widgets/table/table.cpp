/*
 * Keeps the header's cells and the rows, each with its own cells, in lists that mirror the objects
 * it instantiates. A row must be added before its cells, which are then addressed by its index.
 * Lookups and removals check the index through Expect, which logs a failure. Removals destroy the
 * object first and then drop the entry, so list and scene stay in step.
 */
#include "game/widgets/table/table.h"

#include "engine/assets/fields.h"
#include "engine/core/log_sink.h"

namespace Tarnvel::UIExtenstions {
namespace {

bool Has(const auto& list, int index) {
    // The signed size keeps the comparison signed. A list of three accepts 0 to 2, and an empty
    // one nothing.
    return index >= 0 && index < std::ssize(list);
}

bool Expect(const auto& list, int index, std::string_view operation, std::string_view item) {
    if (!Has(list, index)) engine::LogSink::Error("{}. There is no such {} {}", operation, item, index);
    return Has(list, index);
}

TableCell& AppendCell(Table::Cells& cells, const engine::TemplateOf<TableCell>& source, engine::UiRect& parent,
                      std::string_view text) {
    TableCell& cell = source.Instantiate(&parent.Object());
    cell.SetText(text);
    cells.emplace_back(&cell);
    return cell;
}

void DestroyObjectOf(const engine::SceneComponent* component) {
    // A null entry is skipped, and the caller can still drop it from its list.
    if (component) component->Object().Destroy();
}

}  // namespace

void Table::Describe(engine::Fields<Table>& fields) {
    fields.Add("EnableHeader", &Table::EnableHeader);
    fields.Add("Header", &Table::Header);
    fields.Add("HeaderCellParent", &Table::HeaderCellParent);
    fields.Add("TableRowParent", &Table::TableRowParent).Required();
    fields.Add("HeaderCellPrefab", &Table::HeaderCellPrefab);
    fields.Add("TableRowPrefab", &Table::TableRowPrefab).Required();
    fields.Add("TableCellPrefab", &Table::TableCellPrefab).Required();
    fields.Check([](const Table& table) {
        const bool complete = table.Header && table.HeaderCellParent && table.HeaderCellPrefab;
        return complete || !table.EnableHeader ? ""
                                               : "a header needs 'Header', 'HeaderCellParent' and 'HeaderCellPrefab'";
    });
}

void Table::OnFirstFrame() {
    if (Header) Header->SetActive(EnableHeader);
}

void Table::Initialize() {
    _headerCells.clear();
    _tableRows.clear();
}

TableCell& Table::AddCellToHeader(std::string_view text) {
    // Needs the header's parent and template, which the check in Describe demands only if
    // EnableHeader is set.
    return AppendCell(_headerCells, HeaderCellPrefab, *HeaderCellParent, text);
}

TableRow& Table::AddRow() {
    TableRow& row = TableRowPrefab.Instantiate(&TableRowParent->Object());
    // The new row's index is the size that the list had before; AddCell takes that index.
    _tableRows.push_back({&row, {}});
    return row;
}

TableCell* Table::AddCell(int row, std::string_view text) {
    if (!Expect(_tableRows, row, "AddCell", "row")) return nullptr;
    // The row's view decides which rectangle its cells go under, so they need not be direct
    // children of the row's object.
    return &AppendCell(_tableRows[row].cells, TableCellPrefab, _tableRows[row].view->GetCellParent(), text);
}

TableRow* Table::GetRow(int row) const {
    return Expect(_tableRows, row, "GetRow", "row") ? _tableRows[row].view.Get() : nullptr;
}

const Table::Cells* Table::GetCellsOfRow(int row) const {
    return Expect(_tableRows, row, "GetCellsOfRow", "row") ? &_tableRows[row].cells : nullptr;
}

TableCell* Table::GetCell(int row, int cell) const {
    if (!Expect(_tableRows, row, "GetCell", "row")) return nullptr;
    const Cells& cells = _tableRows[row].cells;
    return Expect(cells, cell, "GetCell", "cell") ? cells[cell].Get() : nullptr;
}

TableCell* Table::GetHeaderCell(int cell) const {
    return Expect(_headerCells, cell, "GetHeaderCell", "cell") ? _headerCells[cell].Get() : nullptr;
}

void Table::HighlightRow(int row, bool enable) {
    // Comes before the index is checked, so an index such as -1 just clears the highlight.
    if (_previousHighlightedRow) _previousHighlightedRow->EnableHighlight(false);
    if (!Has(_tableRows, row)) return;
    // Remembered even if `enable` is false; turning it off again on the next call changes nothing.
    _previousHighlightedRow = _tableRows[row].view;
    if (_previousHighlightedRow) _previousHighlightedRow->EnableHighlight(enable);
}

void Table::RemoveRow(int row) {
    if (!Expect(_tableRows, row, "RemoveRow", "row")) return;
    // The cells are not destroyed one by one, so they must lie beneath the row's object to go with
    // it.
    DestroyObjectOf(_tableRows[row].view);
    // Later rows move up: after row 1 of four is removed, rows 2 and 3 answer to 1 and 2.
    _tableRows.erase(_tableRows.begin() + row);
}

void Table::RemoveCell(int row, int cell) {
    if (!Expect(_tableRows, row, "RemoveCell", "row")) return;
    Cells& cells = _tableRows[row].cells;
    if (!Expect(cells, cell, "RemoveCell", "cell")) return;
    // Must precede the erase, which drops the table's reference to the cell.
    DestroyObjectOf(cells[cell]);
    cells.erase(cells.begin() + cell);
}

void Table::RemoveAll() {
    for (const Row& row : _tableRows) DestroyObjectOf(row.view);
    // The header's cells go singly, because their parent stays for the next ones.
    for (const TableCell* cell : _headerCells) DestroyObjectOf(cell);
    // Clears the lists only now, since the loops above still need them to find the objects.
    Initialize();
}

}  // namespace Tarnvel::UIExtenstions
