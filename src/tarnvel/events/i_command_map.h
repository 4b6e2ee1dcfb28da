#pragma once

#include <typeindex>

#include "tarnvel/events/command.h"

namespace Tarnvel {

/// Binds event classes to command classes. A command runs inside the dispatch of its event.
class ICommandMap {
public:
    using CommandFactory = std::unique_ptr<ICommand> (*)();

    virtual ~ICommandMap() = default;

    template <class TEvent, class TCommand>
    void MapCommand() {
        static_assert(std::is_base_of_v<AbstractEvent, TEvent>);
        Bind(typeid(TEvent), []() -> std::unique_ptr<ICommand> { return std::make_unique<TCommand>(); });
    }
    template <class TEvent>
    void UnmapCommand() {
        Unbind(typeid(TEvent));
    }
    /// Empties the bindings; the subscriptions on the dispatcher stay.
    virtual void UnmapAll() = 0;

protected:
    virtual void Bind(std::type_index event, CommandFactory command) = 0;
    virtual void Unbind(std::type_index event) = 0;
};

}  // namespace Tarnvel
