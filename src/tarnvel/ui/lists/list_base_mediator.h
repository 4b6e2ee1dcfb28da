/*
 * Gives the untyped list core its entries and rows: it holds the shared list of entries, creates
 * rows of class TMediator and hands each row its entry. SetData swaps the list and leaves the
 * layout to the Core's ShowEntries, which can call back into EntryCount, AddRow and BindRow here.
 * Because the list is shared with the caller, an erased entry disappears from the caller's list
 * too.
 */
#pragma once

#include "tarnvel/ui/lists/list_core.h"
#include "tarnvel/ui/mediator.h"

namespace Tarnvel {

/// Base of the lists: entries of type TData, shown by rows of class TMediator. Which row shows which entry is up to
/// the Core, and the base's makes no rows at all.
template <std::derived_from<ListContainerView> TView, class TMediator, class TData,
          std::derived_from<ListCore> Core = ListCore>
requires std::derived_from<TMediator, IListItemMediator<TData>>
class ListBaseMediator : public Mediator<TView, Core>, public IListContainerMediator<TData> {
public:
    using Entry = std::shared_ptr<TData>;

    void SetData(SharedList<Entry> dataProviders) override {
        // Before Init, after Destroy or without a list view the call is dropped, and the entries
        // are not kept for later.
        if (!this->CanShowEntries()) return;
        // Comes before the swap, while the selected indexes still refer to the old entries and the
        // rows that show them.
        this->UnselectAll();
        // A null list becomes a new empty one, so that EntryCount and the lookups can dereference
        // DataProviders unchecked.
        DataProviders = dataProviders ? std::move(dataProviders) : MakeSharedList<Entry>();
        this->ShowEntries();
    }

    // With nothing selected, the index becomes -1, which HasEntry rejects, so the result is null.
    Entry GetSelectedItem() const final { return GetDataproviderAt(this->GetSelectedIndex().value_or(-1)); }
    std::vector<Entry> GetSelectedItems() const final {
        std::vector<Entry> selected;
        for (const int index : this->SelectedItemIndexes()) selected.push_back(GetDataproviderAt(index));
        return selected;
    }
    // Compares pointers, not contents; an entry that is in the list twice gives its lower index.
    int FindItemIndex(const Entry& data) const final { return FindItemIndexByCustom(std::equal_to<Entry>(), data); }
    Entry GetDataproviderAt(int index) const final { return this->HasEntry(index) ? (*DataProviders)[index] : nullptr; }

protected:
    /// The first index at which `comparator(entry, searchedItem)` holds, or -1.
    int FindItemIndexByCustom(const auto& comparator, const auto& searchedItem) const {
        for (int index = 0; index < EntryCount(); ++index) {
            if (comparator((*DataProviders)[index], searchedItem)) return index;
        }
        return -1;
    }
    Entry FindDataproviderByCustom(const auto& comparator, const auto& searchedItem) const {
        return GetDataproviderAt(FindItemIndexByCustom(comparator, searchedItem));
    }
    TMediator* FindItemMediatorByCustom(const auto& comparator, const auto& searchedItem) const {
        return GetMediatorAt(FindItemIndexByCustom(comparator, searchedItem));
    }

    // The cast is dynamic because IListRow is a virtual base, from which static_cast cannot go
    // down; a null row stays null.
    TMediator* GetMediatorAt(int index) const override { return dynamic_cast<TMediator*>(Core::GetMediatorAt(index)); }
    /// A row that reports to this list, and is not yet among its ItemMediators.
    virtual std::shared_ptr<TMediator> CreateItemMediator(int /*index*/,
                                                          const std::shared_ptr<engine::ObjectTemplate>& prefab,
                                                          engine::UiRect* parent) {
        const auto row = this->UIManager->template CreateUIMediator<TMediator>(prefab, parent);
        // The row's clicks go to this bus, and until it is set a click does nothing.
        row->SetEventBus(&this->EventBus());
        return row;
    }
    virtual void SetItemData(TMediator& row, const Entry& entry, int index) { row.SetData(entry, index); }

    int EntryCount() const final { return static_cast<int>(DataProviders->size()); }
    void EraseEntry(int index) final { DataProviders->erase(DataProviders->begin() + index); }
    IListRow& AddRow() final {
        // Taken before the append, so the first row gets position 0.
        const int position = static_cast<int>(this->ItemMediators.size());
        return *this->ItemMediators.emplace_back(
            CreateItemMediator(position, this->View->ItemPrefab.Template(), this->View->ContentsParent));
    }
    void BindRow(IListRow& row, int index) final {
        SetItemData(dynamic_cast<TMediator&>(row), GetDataproviderAt(index), index);
    }

    /// Never null.
    SharedList<Entry> DataProviders = MakeSharedList<Entry>();
};

}  // namespace Tarnvel
