/*
 * Declares the popup manager, which gets its collaborators by injection and owns a share in each
 * listed popup.
 */
#pragma once

#include "tarnvel/events/i_event_dispatcher.h"
#include "tarnvel/ui/base_view_settings.h"
#include "tarnvel/ui/popups/i_pop_up_manager.h"

namespace Tarnvel {

class PopUpManager : public engine::Tracked, public Injectable, public IPopUpManager {
public:
    // Open puts this before the custom path, so "Shop/" becomes "Popups/Shop/".
    static constexpr const char* SUBFOLDER_POPUPS = "Popups/";

    using IPopUpManager::ClosePopUp;
    // This declaration alone would hide the interface's ClosePopUp<T>(), which the
    // using-declaration keeps visible.
    void ClosePopUp(IPopupMediator* popupMediator) final;
    bool HandleBackButon() override;
    Tarnvel::BaseViewSettings* BaseViewSettings() const final { return ViewSettings; }

protected:
    Injected<IUIManager> UI{this};
    Injected<IEventDispatcher> EventDispatcher{this};
    Injected<Tarnvel::BaseViewSettings> ViewSettings{this};

private:
    using Popup = std::shared_ptr<IPopupMediator>;

    Popup Open(const MediatorClass& mediator, const std::string& customPath,
               const std::shared_ptr<ViewInitData>& data) final;
    void CloseWhere(bool (*isChosen)(const std::type_info&)) final;

    std::vector<Popup> _popups;  // oldest first
};

}  // namespace Tarnvel
