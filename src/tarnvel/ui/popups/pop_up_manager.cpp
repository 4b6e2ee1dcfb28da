/*
 * Opens popups through the UI manager and keeps them in a list until they are closed. CloseWhere
 * and the back button only ask a popup to close; by default, its Close comes back to ClosePopUp,
 * which unlists it, destroys it and sends the event.
 */
#include "tarnvel/ui/popups/pop_up_manager.h"

#include <algorithm>

#include "engine/core/log_sink.h"
#include "engine/core/type_name.h"

namespace Tarnvel {

PopUpManager::Popup PopUpManager::Open(const MediatorClass& mediator, const std::string& customPath,
                                       const std::shared_ptr<ViewInitData>& data) {
    const auto created = UI->CreateUIMediator(mediator, ViewSettings->PopupParent, SUBFOLDER_POPUPS + customPath, data);
    return _popups.emplace_back(std::dynamic_pointer_cast<IPopupMediator>(created));
}

void PopUpManager::ClosePopUp(IPopupMediator* popupMediator) {
    Popup closing;  // the list may be its last owner
    if (const auto listed = std::ranges::find(_popups, popupMediator, &Popup::get); listed != _popups.end()) {
        closing = std::move(*listed);
        _popups.erase(listed);
    }
    try {
        if (!popupMediator) engine::ThrowEmptyRef();
        // Built before Destroy, since it reads the class from the living popup.
        const PopupClosedEvent closed(typeid(*popupMediator));
        popupMediator->Destroy();
        EventDispatcher->DispatchEvent(closed);
    } catch (const std::exception& failure) {
        engine::LogSink::Warning(R"(<color="red">{} : {}</color>)", engine::FullTypeName(typeid(*this)),
                                 failure.what());
    }
}

void PopUpManager::CloseWhere(bool (*isChosen)(const std::type_info&)) {
    // Over a copy, since closing one popup may close others.
    for (const Popup& popup : std::vector(_popups.rbegin(), _popups.rend())) {
        const auto& shown = *popup;
        // The count leaves out a popup that an earlier Close in this loop has already unlisted.
        if (isChosen(typeid(shown)) && std::ranges::count(_popups, popup) > 0) popup->Close();
    }
}

bool PopUpManager::HandleBackButon() {
    if (_popups.empty()) return false;
    // A copy, so the popup outlives its own handler even if that closes it and removes it from the
    // list.
    const Popup newest = _popups.back();
    newest->HandleBackButton();
    return true;
}

}  // namespace Tarnvel
