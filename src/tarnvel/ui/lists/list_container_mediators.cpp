/*
 * Shows entry i in row i, reusing rows: with five rows and three entries, rows 3 and 4 are hidden.
 */
#include "tarnvel/ui/lists/list_container_mediators.h"

namespace Tarnvel {

void ListContainerCore::ShowEntries() {
    ListCore::ShowEntries();
    for (int index = 0; index < EntryCount(); ++index) BindRow(*GetMediator(index), index);
    HideRowsFrom(EntryCount());
}

IListRow* ListContainerCore::GetMediator(int index) {
    if (index < 0) return nullptr;
    IListRow* row = RowAt(index);
    // A new row goes to the end, so positions must be asked for in ascending order.
    if (!row) return &AddRow();
    row->SetActive(true);
    return row;
}

}  // namespace Tarnvel
