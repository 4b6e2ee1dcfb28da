/*
 * Keeps a list's rows and selection and turns row clicks into selection changes and events. A
 * click arrives on the list's bus as an internal event; the handler updates the selection, calls
 * the click hooks and then raises the public events on that same bus. The selection holds entry
 * indexes, not entries, so it has to be corrected whenever entries move.
 */
#include "tarnvel/ui/lists/list_core.h"

namespace Tarnvel {

void ListCore::Init() {
    open = true;
    bus.AddListener(this, &ListCore::ListItemClickedHandler);
    MediatorBase::Init();
}

void ListCore::Destroy() {
    open = false;
    // ItemMediators is emptied before the first row is destroyed, so nothing called from there can
    // reach a row through it.
    for (const auto& row : std::exchange(ItemMediators, {})) row->Destroy();
    bus.RemoveAllEvents();
    MediatorBase::Destroy();
}

void ListCore::ListItemClickedHandler(const ListItemClickedInternalEvent& click) {
    const int index = click.ItemIndex;
    if (!HasEntry(index)) return;
    // Both flags are worked out before the selection changes, since IsSelected would answer
    // differently at the events below.
    const bool selects = !IsSelected(index);
    const bool unselects = !selects && Unselectable;
    if (selects) {
        SelectItemAt(index);
        ListItemSelected(index);
    } else if (unselects) {
        UnselectItemAt(index);
        ListItemUnselected(index);
    }
    ListItemClicked(index);
    // Listeners run last and therefore see the new selection.
    bus.DispatchEvent(ListItemClickedEvent(index));
    if (selects) bus.DispatchEvent(ListItemSelectedEvent(index));
    if (unselects) bus.DispatchEvent(ListItemUnselectedEvent(index));
}

void ListCore::SelectItemAt(int index) {
    if (!HasEntry(index) || IsSelected(index)) return;
    // The entry that gives way gets no SelectionUpdated call of its own; the one below covers the
    // change.
    if (!Multiselect && !selection.empty()) ApplyItemUnselection(selection.front());
    ApplyItemSelection(index);
    SelectionUpdated(index);
}

void ListCore::UnselectItemAt(int index) {
    if (!IsSelected(index)) return;
    ApplyItemUnselection(index);
    SelectionUpdated(index);
}

void ListCore::UnselectAll() {
    // Goes past ApplyItemUnselection and SelectionUpdated, so overrides of those do not hear of
    // it.
    for (const int index : std::exchange(selection, {})) ShowSelected(index, false);
}

void ListCore::ApplyItemSelection(int index) {
    selection.push_back(index);
    ShowSelected(index, true);
}

void ListCore::ApplyItemUnselection(int index) {
    std::erase(selection, index);
    ShowSelected(index, false);
}

std::optional<int> ListCore::GetSelectedIndex() const {
    return selection.empty() ? std::nullopt : std::optional(selection.front());
}

bool ListCore::IsSelected(int index) const {
    return std::ranges::find(selection, index) != selection.end();
}

void ListCore::RemoveItemAt(int index) {
    if (!HasEntry(index)) return;
    EraseEntry(index);
    std::erase(selection, index);
    // Later entries have moved down by one: removing entry 2 from a selection of 1, 2 and 5 leaves
    // 1 and 4.
    for (int& selected : selection) {
        if (selected > index) --selected;
    }

    // Rows before the removed entry still match; those from it onwards must be bound again, with
    // their selected state.
    for (int moved = index; moved < EntryCount(); ++moved) ShowEntry(moved);
    ShowSelected(EntryCount(), false);  // the row that is now spare
    HideRowsFrom(EntryCount());
    ShowEmptyContent();
}

bool ListCore::CanShowEntries() const {
    return open && ViewAs<ListContainerView>();
}

void ListCore::ShowEntry(int index) {
    IListRow* row = GetMediatorAt(index);
    if (!row || !HasEntry(index)) return;
    BindRow(*row, index);
    row->SetSelected(IsSelected(index));
}

void ListCore::ShowSelected(int index, bool selected) {
    if (IListRow* row = GetMediatorAt(index)) row->SetSelected(selected);
}

void ListCore::ShowEmptyContent() {
    const engine::Ref<ListContainerView> list = ViewAs<ListContainerView>();
    if (list && list->EmptyContent) list->EmptyContent->SetActive(EntryCount() == 0);
}

IListRow* ListCore::RowAt(int position) const {
    return position >= 0 && position < std::ssize(ItemMediators) ? ItemMediators[position].get() : nullptr;
}

void ListCore::HideRowsFrom(int position) {
    while (IListRow* row = RowAt(position++)) row->SetActive(false);
}

}  // namespace Tarnvel
