#pragma once

#include "tarnvel/ui/mediator.h"
#include "tarnvel/ui/popups/i_pop_up_manager.h"

namespace Tarnvel {

/// Makes a popup of any mediator class.
template <class Base>
class AsPopup : public Base, public IPopupMediator {
public:
    void HandleBackButton() override { Close(); }
    void Close() override { PopupManager->ClosePopUp(this); }

protected:
    AsPopup() = default;

    Injected<IPopUpManager> PopupManager{this};
};

/// Base of the mediators that the popup manager opens.
template <class T>
class PopupMediator : public AsPopup<Mediator<T>> {
protected:
    PopupMediator() = default;
};

}  // namespace Tarnvel
