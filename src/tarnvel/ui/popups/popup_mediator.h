#pragma once

#include "tarnvel/ui/mediator.h"
#include "tarnvel/ui/popups/i_pop_up_manager.h"

namespace Tarnvel {

/// Base of the mediators that the popup manager opens.
template <class T>
class PopupMediator : public Mediator<T>, public IPopupMediator {
public:
    void HandleBackButton() override { Close(); }
    void Close() override { PopupManager->ClosePopUp(this); }

protected:
    PopupMediator() = default;

    Injected<IPopUpManager> PopupManager{this};
};

}  // namespace Tarnvel
