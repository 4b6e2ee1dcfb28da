#include "tarnvel/events/event_dispatcher.h"

#include <algorithm>

#include "engine/core/log_sink.h"
#include "engine/core/type_name.h"

namespace Tarnvel {

using engine::FullTypeName;
using engine::LogSink;

void EventDispatcher::AddListener(std::type_index type, std::shared_ptr<EventListener> listener, bool instantNotify) {
    DispatcherEvent& entry = EntryOf(type);
    std::erase_if(entry.eventList, [](const auto& subscribed) { return !subscribed->listener->IsLive(); });
    if (const EventListener& held = *listener; HasListener(type, held)) {
        LogSink::Warning(
            R"(<color="aqua">{}.AddListener : OBSERVER WARNING: Event {} is already registerd with action {}</color>)",
            FullTypeName<EventDispatcher>(), FullTypeName(type), FullTypeName(typeid(held)));
    } else {
        entry.eventList.push_back(std::make_shared<Subscription>(Subscription{listener}));
    }
    if (const auto last = entry.currentInfoState; last && instantNotify) listener->Call(*last);
}

bool EventDispatcher::HasListener(std::type_index type, const EventListener& listener) const {
    const auto entry = std::ranges::find(events, type, &DispatcherEvent::type);
    const auto isEqual = [&](const auto& subscribed) { return subscribed->listener->Equals(listener); };
    return entry != events.end() && std::ranges::any_of(entry->eventList, isEqual);
}

void EventDispatcher::RemoveListener(std::type_index type, const EventListener& listener) {
    std::erase_if(EntryOf(type).eventList,
                  [&](const auto& subscribed) { return subscribed->listener->Equals(listener); });
}

void EventDispatcher::RemoveAllListeners(std::type_index type) {
    EntryOf(type).eventList.clear();
}

void EventDispatcher::DispatchEvent(std::type_index type, std::shared_ptr<AbstractEvent> e) {
    DispatcherEvent& entry = EntryOf(type);
    entry.currentInfoState = e;
    // From here on, only locals are touched: a listener may change the table or destroy the dispatcher.
    const std::vector<std::weak_ptr<Subscription>> newestFirst(entry.eventList.rbegin(), entry.eventList.rend());
    for (const std::weak_ptr<Subscription>& subscription : newestFirst) {
        if (subscription.expired()) continue;
        const std::shared_ptr<EventListener> running = subscription.lock()->listener;
        running->Call(*e);
    }
}

void EventDispatcher::LogAllListeners() const {
    for (const DispatcherEvent& entry : events) {
        const auto count = std::ranges::count_if(entry.eventList,
                                                 [](const auto& subscribed) { return subscribed->listener->IsLive(); });
        if (count == 0) continue;
        LogSink::Warning(R"(EventType: <color="{2}">{0}</color> : Num Listeners:<color="{2}">{1}</color>)",
                         FullTypeName(entry.type), count, count > 1 ? "red" : "magenta");
    }
}

EventDispatcher::DispatcherEvent& EventDispatcher::EntryOf(std::type_index type) {
    const auto entry = std::ranges::find(events, type, &DispatcherEvent::type);
    return entry != events.end() ? *entry : events.emplace_back(DispatcherEvent{type});
}

}  // namespace Tarnvel
