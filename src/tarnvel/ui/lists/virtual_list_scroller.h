#pragma once

#include "engine/ui/ui_scroll_view.h"
#include "tarnvel/ui/lists/virtualized_list_mapper.h"

namespace Tarnvel {

/// Sits on the vertical scroll view of a virtual list, whose mediator drives it. It places the rows, which hang on the
/// content's top edge, gives the content the height of all entries, and moves the window of shown entries along.
class VirtualListScroller final : public engine::SceneComponent {
public:
    using ItemIndexChangedDelegate = engine::Delegate<int>;

    static void Describe(engine::Fields<VirtualListScroller>& fields);

    /// The content of the scroll view on its object; none without one.
    engine::UiRect* Content() const;
    /// How many rows fill the scroll view, with one to spare at each end.
    int RowsNeeded() const;

    /// Once, when the content holds at least RowsNeeded rows.
    void Init();
    /// Starts anew at the top.
    void UpdateAfterSettingData(int dataprovidersCount);
    /// Makes room for the selected entries. The whole window is laid out, whichever entry changed.
    void LayoutAfterSelection(int changeDataIndex, const std::vector<int>& selectedIndexes);

    /// As authored, how many rows to create at least. After Init, how many are needed.
    int NumRenderers = 10;
    /// The window moved by so many entries, and the row at its leading end needs its new entry. That is +1 or -1, but
    /// for the first move after a leap of more than a whole window, which skips what will not be seen.
    engine::EventSlot<int> ItemIndexChangedEvent;

private:
    void OnScroll(engine::Vec2 /*pos*/) { FollowContent(); }
    void FollowContent();
    int FirstIndexWanted() const;
    void UpdateVirtualIndex(int change);
    void LayoutWindow();
    void UpdateItemPos(int dataIndex);
    void UpdateContentSize();
    /// From the content's top edge down to the entry's.
    double OffsetOf(int dataIndex) const;
    int GetSelectedItemsCountBefore(int itemIndex) const;

    float PaddingTop = 0;
    float PaddingBottom = 0;
    float NormalItemSize = 0;
    float SelectedItemSize = 0;

    std::vector<int> _selectedItemIndexes;  // ascending
    engine::Ref<engine::UiScrollView> _scrollRect;
    engine::Ref<engine::UiRect> _content;
    std::vector<engine::Ref<engine::UiRect>> _items;
    engine::Ref<engine::UiRect> _scrollRectTransform;
    VirtualizedListMapper _mapper;
};

}  // namespace Tarnvel
