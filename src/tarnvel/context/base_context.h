#pragma once

#include "engine/assets/asset.h"
#include "tarnvel/context/component_kernel.h"
#include "tarnvel/context/component_mapper.h"
#include "tarnvel/injection/injector.h"

namespace Tarnvel {

/// Owns an injector, a dispatcher, a command map and a kernel, and wires its authored data assets and mappers into
/// them.
class BaseContext : public engine::SceneComponent, public Injectable {
public:
    static void Describe(engine::Fields<BaseContext>& fields);

    bool IsInitiated() const { return _isInitiated; }

    // Each is empty until the context is initialised.
    std::shared_ptr<Tarnvel::Injector> Injector;
    std::shared_ptr<ICommandMap> CommandMap;
    std::shared_ptr<IEventDispatcher> EventDispatcher;

protected:
    /// Makes the three services, with the injector starting from the given mappings, and then runs Init.
    void Open(std::unique_ptr<ComponentKernel> kernel, Tarnvel::Injector::Table injections = {},
              Tarnvel::Injector::Keys ignoreInjections = {});
    virtual void Init(std::unique_ptr<ComponentKernel> kernel, IInjector& injector, ICommandMap& commandMap,
                      IEventDispatcher& eventDispatcher);
    /// Has every mapper unmap its bindings.
    void RemoveContexts();

    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<engine::DataAsset>> _dataAssets;
    std::vector<engine::Ref<ComponentMapper>> _mappers;
    bool _isInitiated = false;
    /// What was mapped at the end. The destroy phases and other components' destruction hooks still use it.
    Tarnvel::Injector::Table finalMappings;
};

}  // namespace Tarnvel
