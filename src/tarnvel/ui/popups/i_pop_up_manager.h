#pragma once

#include "tarnvel/events/abstract_event.h"
#include "tarnvel/ui/i_ui_manager.h"

namespace Tarnvel {

class BaseViewSettings;

class IPopupMediator : public virtual IMediator {
public:
    virtual void HandleBackButton() = 0;
    virtual void Close() = 0;
};

/// Sent for every close, at once, while a closing animation may still be running.
class PopupClosedEvent final : public AbstractEvent {
public:
    explicit PopupClosedEvent(std::type_index type) : popupType(type) {}
    /// The class of the popup's mediator.
    std::type_index PopupType() const { return popupType; }

private:
    std::type_index popupType;
};

/// Keeps the open popups: those that it has opened and that have not been closed through it since.
class IPopUpManager {
public:
    virtual ~IPopUpManager() = default;

    /// Opens "Prefabs/UI/Popups/" + customPath + T's name less "Mediator" (see IUIManager). The opener calls Show.
    template <std::derived_from<IPopupMediator> T>
    std::shared_ptr<T> ShowPopUp(const std::string& customPath, const std::shared_ptr<ViewInitData>& data) {
        return std::dynamic_pointer_cast<T>(Open(MediatorClass::Of<T>(), customPath, data));
    }
    template <std::derived_from<IPopupMediator> T>
    std::shared_ptr<T> ShowPopUp(const std::shared_ptr<ViewInitData>& data = {}) {
        return ShowPopUp<T>("", data);
    }

    /// Destroys the popup and sends a PopupClosedEvent, whether or not it was open.
    virtual void ClosePopUp(IPopupMediator* popupMediator) = 0;

    // These three call Close, newest first. A subclass of T does not count as T.
    template <class T>
    void ClosePopUp() {
        CloseWhere([](const std::type_info& type) { return type == typeid(T); });
    }
    template <class T>
    void CloseAllExcept() {
        CloseWhere([](const std::type_info& type) { return type != typeid(T); });
    }
    void CloseAll() {
        CloseWhere([](const std::type_info&) { return true; });
    }

    /// Hands the press to the newest popup; false when none is open.
    virtual bool HandleBackButon() = 0;
    virtual Tarnvel::BaseViewSettings* BaseViewSettings() const = 0;

protected:
    virtual std::shared_ptr<IPopupMediator> Open(const MediatorClass& mediator, const std::string& customPath,
                                                 const std::shared_ptr<ViewInitData>& data) = 0;
    virtual void CloseWhere(bool (*isChosen)(const std::type_info&)) = 0;
};

}  // namespace Tarnvel
