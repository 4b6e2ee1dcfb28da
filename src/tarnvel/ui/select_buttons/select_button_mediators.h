#pragma once

#include "tarnvel/ui/item_selected_event.h"
#include "tarnvel/ui/mediator.h"
#include "tarnvel/ui/pos_mod.h"
#include "tarnvel/ui/select_buttons/select_button_views.h"
#include "tarnvel/ui/shared_list.h"

namespace Tarnvel {

/// One button that steps through a list of values, and from the last to the first.
template <std::derived_from<SelectButtonView> TView, class TValue>
class BaseSelectButtonMediator : public Mediator<TView> {
public:
    int SelectedIndex() const { return _index; }
    /// Throws while there are no values.
    const TValue& SelectedItem() const { return _items->at(_index); }

    /// Shows the first value, silently. An empty list is ignored.
    void SetItems(SharedList<TValue> items) {
        if (!items || items->empty()) return;
        _items = std::move(items);
        _index = 0;
        if (this->View) DisplayIndex();
    }

    /// The index wraps into range after it has been compared with the current one, so a full turn counts as a change.
    void SetIndex(int index, bool silent) {
        if (_items->empty() || index == _index) return;
        _index = PosMod(index, static_cast<int>(_items->size()));
        if (this->View) DisplayIndex();
        if (!silent) onSelect.Invoke(_index);
    }

    ItemSelectedEvent onSelect;

protected:
    BaseSelectButtonMediator() = default;

    void Init() override {
        Mediator<TView>::Init();
        this->AttachButtonListener(this->View->Button, {this, &BaseSelectButtonMediator::ButtonClickHandler});
    }
    /// Shows the selected value. It is called only while there is a view.
    virtual void DisplayIndex() = 0;

private:
    void ButtonClickHandler() { SetIndex(_index + 1, false); }

    int _index = 0;
    SharedList<TValue> _items = MakeSharedList<TValue>();
};

/// Steps through the texts that its owner gives it.
class SelectButtonMediator : public BaseSelectButtonMediator<SelectButtonView, std::string> {
protected:
    void DisplayIndex() override { View->SetLabel(SelectedItem()); }
};

/// Steps through the sprites of its view.
class SelectIconButtonMediator
    : public BaseSelectButtonMediator<SelectIconButtonView, std::shared_ptr<engine::Sprite>> {
protected:
    void Init() override {
        BaseSelectButtonMediator::Init();
        SetItems(MakeSharedList(View->Items));
    }
    void DisplayIndex() override { View->SetIcon(SelectedItem()); }
};

}  // namespace Tarnvel
