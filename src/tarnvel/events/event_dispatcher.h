#pragma once

#include <vector>

#include "tarnvel/events/i_event_dispatcher.h"

namespace Tarnvel {

class EventDispatcher final : public engine::Tracked, public IEventDispatcher {
public:
    using IEventDispatcher::AddListener;
    using IEventDispatcher::DispatchEvent;
    using IEventDispatcher::HasListener;
    using IEventDispatcher::RemoveAllListeners;
    using IEventDispatcher::RemoveListener;

    void AddListener(std::type_index type, std::shared_ptr<EventListener> listener, bool instantNotify) override;
    bool HasListener(std::type_index type, const EventListener& listener) const override;
    void RemoveListener(std::type_index type, const EventListener& listener) override;
    void RemoveAllListeners(std::type_index type) override;
    void DispatchEvent(std::type_index type, std::shared_ptr<AbstractEvent> e) override;
    void RemoveAllEvents() override { events.clear(); }
    void LogAllListeners() const override;

private:
    /// A dispatch holds these weakly, and so knows which of them have been removed meanwhile.
    struct Subscription {
        std::shared_ptr<EventListener> listener;
    };
    struct DispatcherEvent {
        std::type_index type;
        std::vector<std::shared_ptr<Subscription>> eventList;
        std::shared_ptr<AbstractEvent> currentInfoState;
    };

    DispatcherEvent& EntryOf(std::type_index type);

    std::vector<DispatcherEvent> events;
};

}  // namespace Tarnvel
