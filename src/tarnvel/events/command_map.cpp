#include "tarnvel/events/command_map.h"

#include "engine/core/log_sink.h"
#include "engine/core/type_name.h"
#include "tarnvel/injection/i_injector.h"

namespace Tarnvel {

using engine::FullTypeName;
using engine::LogSink;

CommandMap::CommandMap(IInjector& injector, IEventDispatcher& observer, Table eventsToCommands)
    : _eventToCommandMap(std::move(eventsToCommands)), _injector(&injector), _observer(&observer) {}

void CommandMap::Bind(std::type_index event, CommandFactory command) {
    _eventToCommandMap[event] = command;
    _observer->AddListener(event, Handler(), false);
}

void CommandMap::Unbind(std::type_index event) {
    if (_eventToCommandMap.erase(event) > 0) return _observer->RemoveListener(event, *Handler());
    LogSink::Warning(R"(<color="aqua">{}UNMAP : THERE IS NO COMMAND MAPPING FOR {}</color>)",
                     FullTypeName<CommandMap>(), FullTypeName(event));
}

std::shared_ptr<EventListener> CommandMap::Handler() {
    return EventListener::Of<AbstractEvent>({this, &CommandMap::RunCommand});
}

void CommandMap::RunCommand(const AbstractEvent& e) {
    const auto binding = _eventToCommandMap.find(typeid(e));
    if (binding == _eventToCommandMap.end()) return;
    const std::unique_ptr<ICommand> command = binding->second();
    if (!command) {
        return LogSink::Warning(R"(<color="aqua">{} : MAPPED CLASS FOR {} IS NOT {}</color>)",
                                FullTypeName<CommandMap>(), FullTypeName(typeid(e)), FullTypeName<ICommand>());
    }
    // The dispatch owns the event, which is const only to its listeners, and outlasts the command.
    _injector->MapObject(const_cast<AbstractEvent*>(&e), typeid(e));
    _injector->InjectInto(*command);
    _injector->Unmap(e);
    command->Execute();
}

}  // namespace Tarnvel
