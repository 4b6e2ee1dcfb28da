#pragma once

#include <map>

#include "tarnvel/events/i_command_map.h"

namespace Tarnvel {

class IInjector;

class CommandMap final : public engine::Tracked, public ICommandMap {
public:
    using Table = std::map<std::type_index, CommandFactory>;

    /// Nothing is subscribed for the bindings given here.
    CommandMap(IInjector& injector, IEventDispatcher& observer, Table eventsToCommands = {});

    Table Commands() const { return _eventToCommandMap; }
    void UnmapAll() override { _eventToCommandMap.clear(); }

private:
    void Bind(std::type_index event, CommandFactory command) override;
    void Unbind(std::type_index event) override;
    std::shared_ptr<EventListener> Handler();
    void RunCommand(const AbstractEvent& e);

    Table _eventToCommandMap;
    engine::Ref<IInjector> _injector;
    engine::Ref<IEventDispatcher> _observer;
};

}  // namespace Tarnvel
