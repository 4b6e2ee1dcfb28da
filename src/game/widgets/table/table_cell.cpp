/*
 * Declares a cell's asset fields. The label is required because the header's text setters
 * dereference it unchecked, while the layout element may be absent.
 */
#include "game/widgets/table/table_cell.h"

#include "engine/assets/fields.h"

namespace Tarnvel::UIExtenstions {

void TableCell::Describe(engine::Fields<TableCell>& fields) {
    fields.Add("_cellText", &TableCell::_cellText).Required();
    fields.Add("_layoutElement", &TableCell::_layoutElement);
}

void TableCell::SetFlexibleWidth(int width) {
    if (_layoutElement) _layoutElement->SetFlexibleWidth(static_cast<float>(width));
}

}  // namespace Tarnvel::UIExtenstions
