#include "tarnvel/context/base_context.h"

#include "engine/assets/fields.h"
#include "tarnvel/events/command_map.h"
#include "tarnvel/events/event_dispatcher.h"

namespace Tarnvel {

void BaseContext::Describe(engine::Fields<BaseContext>& fields) {
    fields.Add("_dataAssets", &BaseContext::_dataAssets);
    fields.Add("_mappers", &BaseContext::_mappers);
}

void BaseContext::Open(std::unique_ptr<ComponentKernel> kernel, Tarnvel::Injector::Table injections,
                       Tarnvel::Injector::Keys ignoreInjections) {
    Injector = std::make_shared<Tarnvel::Injector>(Marker::InjectAttribute, std::move(injections),
                                                   std::move(ignoreInjections));
    EventDispatcher = std::make_shared<Tarnvel::EventDispatcher>();
    CommandMap = std::make_shared<Tarnvel::CommandMap>(*Injector, *EventDispatcher);
    Injector->MapObject<IInjector>(Injector.get());
    Injector->MapObject<ICommandMap>(CommandMap.get());
    Injector->MapObject<IEventDispatcher>(EventDispatcher.get());
    Init(std::move(kernel), *Injector, *CommandMap, *EventDispatcher);
}

void BaseContext::Init(std::unique_ptr<ComponentKernel> kernel, IInjector& injector, ICommandMap& commandMap,
                       IEventDispatcher& eventDispatcher) {
    Tarnvel::Injector local(Marker::InjectLocalAttribute);
    local.MapObject(&injector);
    local.MapObject(&eventDispatcher);
    local.MapObject(&commandMap);
    local.MapObjectAsComponentOn(std::move(kernel), Object());
    local.MapSingleton<InitializableManager>();
    local.MapSingleton<TickableManager>();
    local.MapSingleton<DisposableManager>();

    for (const auto& asset : _dataAssets) {
        if (!asset) continue;
        const auto& held = *asset;
        injector.MapObject(asset, typeid(held));
    }
    for (ComponentMapper* mapper : _mappers) {
        if (mapper) local.MapObject(mapper, typeid(*mapper));
    }
    local.Init();
    injector.Init();
    _isInitiated = true;
}

void BaseContext::RemoveContexts() {
    for (ComponentMapper* mapper : _mappers) {
        if (mapper) mapper->UnmapBindings();
    }
}

void BaseContext::OnDestroy() {
    if (!Injector) return;
    finalMappings = Injector->Injections();
    EventDispatcher->RemoveAllEvents();
    CommandMap->UnmapAll();
    RemoveContexts();
}

}  // namespace Tarnvel
