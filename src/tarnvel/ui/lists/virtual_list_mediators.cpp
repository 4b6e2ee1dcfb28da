/*
 * Shows a long list through a fixed set of rows that are bound to new entries as the user scrolls.
 * Init creates the rows and starts the scroller, ShowEntries binds the first window of entries,
 * and each index change from the scroller then moves that window. The mapper translates an entry's
 * index into a row's position, and must move together with the scroller for the right row to be
 * bound.
 */
#include "tarnvel/ui/lists/virtual_list_mediators.h"

#include "engine/core/log_sink.h"
#include "engine/core/runtime.h"
#include "engine/core/type_name.h"
#include "engine/ui/ui_layout.h"

namespace Tarnvel {

using namespace engine;

void VirtualListCore::Init() {
    ListCore::Init();
    const ListContainerView& list = *ViewAs<ListContainerView>();
    if (!list.ListScroller) {
        // Leaving here keeps scroller empty, so CanShowEntries is false and SetData is ignored.
        return LogSink::Warning(R"(<color="aqua">{} needs {} to work properly.</color>)", FullTypeName(typeid(*this)),
                                FullTypeName<VirtualListScroller>());
    }
    if (list.ListScroller->Content() != list.ContentsParent) {
        return LogSink::Error("{} : in {}, ListScroller must sit on a UiScrollView whose content is ContentsParent",
                              FullTypeName(typeid(*this)), UIgo()->name);
    }

    scroller = list.ListScroller;
    scroller->ItemIndexChangedEvent.AddListener(this, &VirtualListCore::ItemIndexChangedHandler);
    The<UiLayout>().Update();  // a layout group may have a say in the scroll view's height
    const int rows = std::max(scroller->NumRenderers, scroller->RowsNeeded());
    for (int row = 0; row < rows; ++row) AddRow();
    HideRowsFrom(0);
    scroller->Init();
}

void VirtualListCore::ShowEntries() {
    ListCore::ShowEntries();
    // A new mapper comes before the loop, because GetMediatorAt uses it to find the rows.
    _mapper = VirtualizedListMapper(scroller->NumRenderers, EntryCount());
    scroller->UpdateAfterSettingData(EntryCount());
    for (int index = 0; index < _mapper.ViewCount(); ++index) {
        IListRow& row = *GetMediatorAt(index);
        row.SetActive(true);
        BindRow(row, index);
    }
    HideRowsFrom(_mapper.ViewCount());
}

IListRow* VirtualListCore::GetMediatorAt(int index) const {
    return _mapper.IsItemVisible(index) ? RowAt(_mapper.GetViewIndex(index)) : nullptr;
}

void VirtualListCore::SelectionUpdated(int index) {
    ListCore::SelectionUpdated(index);
    if (scroller) scroller->LayoutAfterSelection(index, SelectedItemIndexes());
}

void VirtualListCore::UnselectAll() {
    if (SelectedItemIndexes().empty()) return;
    // Read before the base empties the selection; the return above is needed because an empty
    // range has no minimum.
    const int lowest = std::ranges::min(SelectedItemIndexes());
    ListCore::UnselectAll();
    if (scroller) scroller->LayoutAfterSelection(lowest, SelectedItemIndexes());
}

void VirtualListCore::ItemIndexChangedHandler(int increment) {
    // The window moves first, since ShowEntry finds the row through it. With five rows on entries
    // 3 to 7, an increment of 1 gives 4 to 8, and only entry 8 needs binding.
    _mapper.FirstDataIndex += increment;
    ShowEntry(increment > 0 ? _mapper.LastDataIndex() : _mapper.FirstDataIndex);
}

}  // namespace Tarnvel
