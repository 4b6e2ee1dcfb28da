/*
 * Declares a row's asset fields and switches its two decorations. Each toggle tests its reference
 * first, so a row without that object ignores the call.
 */
#include "game/widgets/table/table_row.h"

#include "engine/assets/fields.h"

namespace Tarnvel::UIExtenstions {

void TableRow::Describe(engine::Fields<TableRow>& fields) {
    fields.Add("CellParent", &TableRow::CellParent).Required();
    fields.Add("Highlighter", &TableRow::Highlighter);
    fields.Add("Divider", &TableRow::Divider);
}

void TableRow::EnableHighlight(bool enable) {
    if (Highlighter) Highlighter->SetActive(enable);
}

void TableRow::EnableDivider(bool enable) {
    if (Divider) Divider->SetActive(enable);
}

}  // namespace Tarnvel::UIExtenstions
