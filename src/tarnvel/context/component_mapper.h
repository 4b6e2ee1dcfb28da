#pragma once

#include "engine/scene/scene_component.h"
#include "tarnvel/events/i_command_map.h"
#include "tarnvel/injection/i_injector.h"

namespace Tarnvel {

/// Installs bindings into the context that lists it. They are injected after all its mappers have run.
class ComponentMapper : public engine::SceneComponent, public Injectable {
public:
    virtual void MapBindings() = 0;
    /// When the context is destroyed, after it has emptied its dispatcher and command map.
    virtual void UnmapBindings() = 0;

protected:
    void Initialize(IInjector* injector, ICommandMap* commandMap, IEventDispatcher* eventDispatcher);
    /// Empties the context's injector and then unmaps.
    void Close();

    engine::Ref<IInjector> Injector;
    engine::Ref<ICommandMap> CommandMap;
    engine::Ref<IEventDispatcher> EventDispatcher;

private:
    InjectedMethod initialize{this, &ComponentMapper::Initialize, kInjectLocal};
};

}  // namespace Tarnvel
