#pragma once

#include <vector>

#include "tarnvel/context/execution_managers.h"
#include "tarnvel/injection/i_injector.h"

namespace Tarnvel {

/// The record of one mapping. A scene's injector shares those of the project's, and with them the mark.
struct Inject {
    MappedObject InjectionObject;
    bool IsInjected = false;
};

class Injector final : public engine::Tracked, public Injectable, public IInjector {
public:
    struct Mapping {
        std::type_index key;
        std::shared_ptr<Inject> record;
    };
    /// In the order in which the keys were first mapped.
    using Table = std::vector<Mapping>;
    using Keys = std::vector<std::type_index>;

    explicit Injector(Marker attributeType, Table initialInjections = {}, Keys ignoreInjections = {});

    Table Injections() const { return _injections; }
    Keys IgnoreInjections() const { return _ignoreInjections; }

    void Constructor(TickableManager* tickableManager, InitializableManager* initializableManager,
                     DisposableManager* disposableManager);

    using IInjector::MapObject;
    using IInjector::MapObjectAsComponentOn;
    void Init() override;
    void CancelInit() override { _inited = false; }
    void MapObject(MappedObject value, std::type_index type, bool inject = true) override;
    void MapObjectAsComponentOn(std::unique_ptr<engine::SceneComponent> component, engine::SceneObject& host) override;
    void Destroy() override;
    std::string GetInjectionsString() const override;

private:
    class Source;

    void Serve(Injectable& subject) override;
    void Register(const LifecyclePhases& phases, std::type_index type, int order) override;
    void UnmapKey(std::type_index key) override;
    Table::iterator Find(std::type_index key);

    InjectedMethod constructor{this, &Injector::Constructor, kInjectLocal};
    std::shared_ptr<TickableManager> _tickableManager;
    std::shared_ptr<InitializableManager> _initializableManager;
    std::shared_ptr<DisposableManager> _disposablesManager;
    Table _injections;
    Keys _ignoreInjections;
    Marker _attributeType;
    bool _inited = false;
};

}  // namespace Tarnvel
