#pragma once

#include "tarnvel/events/event_dispatcher.h"
#include "tarnvel/ui/lists/list_events.h"
#include "tarnvel/ui/lists/list_interfaces.h"
#include "tarnvel/ui/lists/list_views.h"
#include "tarnvel/ui/mediator_base.h"

namespace Tarnvel {

/// All of ListBaseMediator that does not depend on its types: the rows, the selection and the clicks.
class ListCore : public MediatorBase, public virtual IListMediator {
public:
    void Destroy() override;

    IEventDispatcher& EventBus() final { return bus; }
    void SelectItemAt(int index) final;
    void UnselectItemAt(int index) final;
    std::optional<int> GetSelectedIndex() const final;
    void UnselectAll() override;
    /// The later entries move up a row, and the selection with them.
    void RemoveItemAt(int index) override;

    /// In the order in which they were selected.
    const std::vector<int>& SelectedItemIndexes() const { return selection; }

    bool Multiselect = false;
    /// Whether a click on a selected row unselects it.
    bool Unselectable = false;

protected:
    ListCore() = default;

    void Init() override;
    /// The row that shows that entry, if any.
    virtual IListRow* GetMediatorAt(int index) const { return RowAt(index); }
    virtual void ApplyItemSelection(int index);
    virtual void ApplyItemUnselection(int index);

    // These three follow clicks only.
    virtual void ListItemClicked(int /*index*/) {}
    virtual void ListItemSelected(int /*index*/) {}
    virtual void ListItemUnselected(int /*index*/) {}
    /// After SelectItemAt or UnselectItemAt changed the selection, whether by a click or by code.
    virtual void SelectionUpdated(int /*index*/) {}

    /// While it cannot, SetData is ignored.
    virtual bool CanShowEntries() const;
    /// The last step of SetData. An override calls the base first, and then lays the entries out over the rows.
    virtual void ShowEntries() { ShowEmptyContent(); }
    /// Has the entry's row, if there is one, show the entry and whether it is selected.
    void ShowEntry(int index);
    /// By its position in ItemMediators.
    IListRow* RowAt(int position) const;
    void HideRowsFrom(int position);
    bool HasEntry(int index) const { return index >= 0 && index < EntryCount(); }

    // What takes the types of rows and entries, which ListBaseMediator knows.
    virtual int EntryCount() const = 0;
    virtual void EraseEntry(int index) = 0;
    /// Appends a new row to ItemMediators.
    virtual IListRow& AddRow() = 0;
    virtual void BindRow(IListRow& row, int index) = 0;

    std::vector<std::shared_ptr<IListRow>> ItemMediators;

private:
    void ListItemClickedHandler(const ListItemClickedInternalEvent& click);
    bool IsSelected(int index) const;
    void ShowSelected(int index, bool selected);
    void ShowEmptyContent();

    Tarnvel::EventDispatcher bus;
    std::vector<int> selection;
    bool open = false;  // from Init to Destroy
};

}  // namespace Tarnvel
