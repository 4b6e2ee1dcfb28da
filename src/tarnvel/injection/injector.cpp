#include "tarnvel/injection/injector.h"

#include "engine/core/log_sink.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"

namespace Tarnvel {

using engine::FullTypeName;
using engine::LogSink;

/// The injector's mappings, as one subject sees them.
class Injector::Source final : public MappingSource {
public:
    Source(Injector& owner, const Injectable& served) : injector(owner), subject(served) {}

private:
    Tracked* Find(const std::type_info& key) const override {
        const auto mapping = injector.Find(key);
        if (mapping != injector._injections.end()) return mapping->record->InjectionObject.object;
        LogSink::Error(
            R"(<color="red">Missing Injection rule for type {} defined in {} AvailableInjections: {} </color>)",
            FullTypeName(key), FullTypeName(typeid(subject)), injector.GetInjectionsString());
        return nullptr;
    }

    Injector& injector;
    const Injectable& subject;
};

Injector::Injector(Marker attributeType, Table initialInjections, Keys ignoreInjections)
    : _injections(std::move(initialInjections)),
      _ignoreInjections(std::move(ignoreInjections)),
      _attributeType(attributeType) {}

void Injector::Constructor(TickableManager* tickableManager, InitializableManager* initializableManager,
                           DisposableManager* disposableManager) {
    _tickableManager = ShareOf(tickableManager);
    _initializableManager = ShareOf(initializableManager);
    _disposablesManager = ShareOf(disposableManager);
}

void Injector::Serve(Injectable& subject) {
    subject.ServeMembers(_attributeType, Source(*this, subject));
}

void Injector::Init() {
    _inited = true;
    // Over a copy, since an injected method may map and unmap. What it maps is injected there and then.
    for (const auto& [key, record] : Injections()) {
        const auto current = Find(key);
        if (current == _injections.end() || current->record != record) continue;
        if (record->IsInjected || std::ranges::count(_ignoreInjections, key) > 0) continue;
        if (Tracked* object = record->InjectionObject.object) InjectInto(*object);
        record->IsInjected = true;
    }
}

void Injector::MapObject(MappedObject value, std::type_index type, bool inject) {
    if (!value.object)
        return LogSink::Error("Injector.MapObject: there is no object to map under {}", FullTypeName(type));

    const auto record = std::make_shared<Inject>(Inject{std::move(value)});
    if (const auto existing = Find(type); existing != _injections.end()) {
        LogSink::Warning(R"(<color="aqua">{}.MapValue() : Mapping for {} already defined, )"
                         "you should unmap first if you want to change the mapping</color>",
                         FullTypeName<Injector>(), FullTypeName(type));
        existing->record = record;
    } else {
        _injections.push_back({type, record});
    }

    if (!inject) {
        _ignoreInjections.push_back(type);
    } else if (_inited) {
        InjectInto(*record->InjectionObject.object);
    }
}

void Injector::MapObjectAsComponentOn(std::unique_ptr<engine::SceneComponent> component, engine::SceneObject& host) {
    engine::SceneComponent& added = host.AddComponent(std::move(component));
    MapObject(&added, typeid(added));
}

void Injector::Register(const LifecyclePhases& phases, std::type_index type, int order) {
    if (!phases.awakable && !phases.startable && !phases.updatable && !phases.fixedUpdatable && !phases.lateUpdatable &&
        !phases.destroyable) {
        LogSink::Error("MapExecutionOrder() : Missing Execution order for type {}", FullTypeName(type));
    }
    const auto add = [&](const auto& manager, const auto& phase) {
        if (!phase) return;
        if (!manager) return LogSink::Error("MapExecutionOrder() : No context to run type {}", FullTypeName(type));
        manager->Add(phase, order);
    };
    add(_initializableManager, phases.awakable);
    add(_initializableManager, phases.startable);
    add(_tickableManager, phases.updatable);
    add(_tickableManager, phases.fixedUpdatable);
    add(_tickableManager, phases.lateUpdatable);
    add(_disposablesManager, phases.destroyable);
    add(_disposablesManager, phases.lateDestroyable);
}

void Injector::UnmapKey(std::type_index key) {
    if (const auto ignored = std::ranges::find(_ignoreInjections, key); ignored != _ignoreInjections.end()) {
        _ignoreInjections.erase(ignored);
    }
    if (const auto mapping = Find(key); mapping != _injections.end()) {
        _injections.erase(mapping);
    } else {
        LogSink::Warning(R"(<color="aqua">{}.Unmap() : There is no Mapping for {} </color>)", FullTypeName<Injector>(),
                         FullTypeName(key));
    }
}

void Injector::Destroy() {
    _inited = false;
    _injections.clear();
    _ignoreInjections.clear();
}

std::string Injector::GetInjectionsString() const {
    std::string keys;
    for (const Mapping& mapping : _injections) keys += FullTypeName(mapping.key) + ", ";
    return keys;
}

Injector::Table::iterator Injector::Find(std::type_index key) {
    return std::ranges::find(_injections, key, &Mapping::key);
}

}  // namespace Tarnvel
