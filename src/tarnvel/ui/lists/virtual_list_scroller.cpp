/*
 * Shows a long list through a few rows that are used again and again. Init gathers the rows once,
 * then UpdateAfterSettingData builds a new mapper and lays them out, and LayoutAfterSelection lays
 * them out for a new selection. Each scroll goes to FollowContent, which gets the entry due at the
 * top from FirstIndexWanted and moves the window there through UpdateVirtualIndex. All placing
 * rests on OffsetOf.
 */
#include "tarnvel/ui/lists/virtual_list_scroller.h"

#include "engine/assets/fields.h"
#include "engine/core/log_sink.h"
#include "tarnvel/ui/lists/list_views.h"

namespace Tarnvel {

using namespace engine;

namespace {

/// Changes the pivot and leaves the rectangle where it is.
void MovePivot(UiRect& rect, Vec2 pivot) {
    SceneObject& object = rect.Object();
    const Affine toParent = Affine::From(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
    // Reads the old pivot, so it must come before SetPivot. With size 200 by 100, going from {0.5,
    // 0.5} to {0, 1} shifts an unturned, unscaled object by (-100, 50).
    const Vec2 place = toParent.Point((pivot - rect.Pivot()) * rect.Size());
    rect.SetPivot(pivot);
    object.SetLocalPosition(place);
}

}  // namespace

void VirtualListScroller::Describe(Fields<VirtualListScroller>& fields) {
    fields.Add("NumRenderers", &VirtualListScroller::NumRenderers);
    fields.Add("PaddingTop", &VirtualListScroller::PaddingTop);
    fields.Add("PaddingBottom", &VirtualListScroller::PaddingBottom);
    fields.Add("NormalItemSize", &VirtualListScroller::NormalItemSize);
    fields.Add("SelectedItemSize", &VirtualListScroller::SelectedItemSize);
    // RowsNeeded and FirstIndexWanted divide by NormalItemSize, so zero has no usable result
    // there.
    fields.Check([](const VirtualListScroller& scroller) {
        return scroller.NormalItemSize > 0 ? "" : "'NormalItemSize' must be positive";
    });
}

UiRect* VirtualListScroller::Content() const {
    const UiScrollView* scrollView = Object().GetComponent<UiScrollView>();
    return scrollView ? &scrollView->Content() : nullptr;
}

int VirtualListScroller::RowsNeeded() const {
    const float height = std::max(Object().GetComponent<UiRect>()->Size().y, 0.0f);
    // A height of 500 with rows of 120 gives ceil(4.17) + 2 = 7.
    return static_cast<int>(std::ceil(height / NormalItemSize)) + 2;
}

void VirtualListScroller::Init() {
    _scrollRect = Object().GetComponent<UiScrollView>();
    _scrollRect->onValueChanged.AddListener(this, &VirtualListScroller::OnScroll);
    _scrollRectTransform = &_scrollRect->OwnRect();
    MovePivot(*_scrollRectTransform, {0, 1});
    NumRenderers = RowsNeeded();

    _content = &_scrollRect->Content();
    for (const auto& child : _content->Object().Children()) {
        if (!child->GetComponent<ListItemView>()) continue;
        UiRect& item = child->GetOrAddComponent<UiRect>();
        // With the pivot on its top edge, a row's y is where the row begins, which is what
        // OffsetOf measures.
        item.SetPivot({item.Pivot().x, 1});
        _items.emplace_back(&item);
    }
    if (_scrollRect->horizontal) {
        LogSink::Error("{} ({}) currently support only vertical scroll", Object().name, FullTypeName(typeid(*this)));
    }
}

void VirtualListScroller::UpdateAfterSettingData(int dataprovidersCount) {
    _mapper = VirtualizedListMapper(NumRenderers, dataprovidersCount);
    LayoutWindow();
    _content->SetAnchoredPosition({0, 0});
}

void VirtualListScroller::LayoutAfterSelection(int /*changeDataIndex*/, const std::vector<int>& selectedIndexes) {
    _selectedItemIndexes = selectedIndexes;
    std::ranges::sort(_selectedItemIndexes);
    LayoutWindow();
    FollowContent();  // a change above the window shifts it, though nothing has scrolled
}

void VirtualListScroller::FollowContent() {
    if (_mapper.ViewCount() == 0) return;
    const int distance = FirstIndexWanted() - _mapper.FirstDataIndex;
    if (distance == 0) return;

    // Each move renews one row, so there is never a need for more moves than rows.
    const int step = distance > 0 ? 1 : -1;
    // With 4 rows and a distance of 10, laterMoves is 3: one move of 7, then three of 1, so each
    // row is renewed once.
    const int laterMoves = std::min(std::abs(distance), _mapper.ViewCount()) - 1;
    UpdateVirtualIndex(distance - laterMoves * step);
    for (int move = 0; move < laterMoves; ++move) UpdateVirtualIndex(step);
}

int VirtualListScroller::FirstIndexWanted() const {
    int first = _mapper.FirstDataIndex;
    // In the scroll view's own terms, which hold while an opening animation has it scaled to nothing.
    double contentTop = OffsetOf(first);
    // Init put this object's pivot on its top edge, so the summed y positions count from there.
    // Added to the row's offset, they tell how far the content's top is above the view's.
    for (const SceneObject* object = &_items[_mapper.FirstViewIndex()]->Object(); object && object != &Object();
         object = object->Parent()) {
        contentTop += object->LocalPosition().y;
    }
    // With rows of 100, no padding or selection and the content 380 up, entry 0 is 3.8 rows above
    // and entry 3 is 0.8, so first goes from 0 to 3 if there are enough entries.
    const auto rowsAboveView = [&](int dataIndex) { return (contentTop - OffsetOf(dataIndex)) / NormalItemSize; };

    // The top row's edge belongs between a half and one and a half rows above the view's. A tall, selected row may
    // be further up, and stays until the next can take over.
    while (first + _mapper.ViewCount() < _mapper.DataCount() && rowsAboveView(first) > 1.5) ++first;
    while (first > 0 && rowsAboveView(first) < 0.5) --first;
    return first;
}

void VirtualListScroller::UpdateVirtualIndex(int change) {
    _mapper.FirstDataIndex += change;
    ItemIndexChangedEvent.Invoke(change);
    UpdateItemPos(change > 0 ? _mapper.LastDataIndex() : _mapper.FirstDataIndex);
}

void VirtualListScroller::LayoutWindow() {
    for (int index = _mapper.FirstDataIndex; index <= _mapper.LastDataIndex(); ++index) UpdateItemPos(index);
    UpdateContentSize();
}

void VirtualListScroller::UpdateItemPos(int dataIndex) {
    UiRect& item = *_items.at(_mapper.GetViewIndex(dataIndex));
    item.SetAnchoredPosition({item.AnchoredPosition().x, static_cast<float>(-OffsetOf(dataIndex))});
}

void VirtualListScroller::UpdateContentSize() {
    _content->SetSize(1, static_cast<float>(OffsetOf(_mapper.DataCount()) + PaddingBottom));
}

double VirtualListScroller::OffsetOf(int dataIndex) const {
    const double normal = NormalItemSize;
    // With PaddingTop 10, sizes 100 and 150 and entry 2 selected, entry 4 begins at 10 + 400 + 50
    // = 460.
    return PaddingTop + normal * dataIndex + (SelectedItemSize - normal) * GetSelectedItemsCountBefore(dataIndex);
}

int VirtualListScroller::GetSelectedItemsCountBefore(int itemIndex) const {
    // Relies on the ascending order. An entry does not count itself: with {2, 5} selected, index 5
    // gives 1.
    return static_cast<int>(std::ranges::lower_bound(_selectedItemIndexes, itemIndex) - _selectedItemIndexes.begin());
}

}  // namespace Tarnvel
