#include "tarnvel/context/component_mapper.h"

namespace Tarnvel {

void ComponentMapper::Initialize(IInjector* injector, ICommandMap* commandMap, IEventDispatcher* eventDispatcher) {
    Injector = injector;
    CommandMap = commandMap;
    EventDispatcher = eventDispatcher;
    MapBindings();
}

void ComponentMapper::Close() {
    Injector->Destroy();
    UnmapBindings();
}

}  // namespace Tarnvel
