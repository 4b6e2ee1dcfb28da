#pragma once

#include <string>
#include <typeindex>

#include "tarnvel/context/lifecycle.h"
#include "tarnvel/injection/injectable.h"

namespace engine {
class SceneComponent;
class SceneObject;
}  // namespace engine

namespace Tarnvel {

/// What a mapping holds: a Tracked object, which it co-owns if it was given as a shared pointer.
struct MappedObject {
    template <class T>
    MappedObject(T* borrowed) : object(dynamic_cast<engine::Tracked*>(borrowed)) {}
    template <class T>
    MappedObject(std::shared_ptr<T> owned)
        : object(dynamic_cast<engine::Tracked*>(owned.get())), owner(std::move(owned)) {}

    engine::Ref<engine::Tracked> object;
    std::shared_ptr<void> owner;
};

/// A registry of objects by exact type, which serves the marked members of other objects (see injectable.h).
/// A mapping made before Init is injected by Init, and a later one at once.
class IInjector {
public:
    virtual ~IInjector() = default;

    /// An object that is not Injectable is left alone.
    template <class T>
    void InjectInto(T& subject) {
        if (auto* injectable = dynamic_cast<Injectable*>(&subject)) Serve(*injectable);
    }
    /// Injects, in mapping order, what is neither injected yet nor excluded.
    virtual void Init() = 0;
    virtual void CancelInit() = 0;

    template <class T>
    void MapSingleton() {
        MapSingletonOf<T, T>();
    }
    template <class TRequested, class TClass>
    void MapSingletonOf() {
        MapObject<TRequested>(Create<TClass>());
    }
    /// Also registers the new object for the phases that TClass implements (see lifecycle.h). Unmapping does not
    /// undo that.
    template <class TRequested, class TClass = TRequested>
    void MapSingletonInterfaces(int priority = 0) {
        const auto object = Create<TClass>();
        MapObject<TRequested>(object);
        MapExecutionOrder<TClass>(object, priority);
    }
    template <class T>
    void MapExecutionOrder(const std::shared_ptr<T>& obj, int order) {
        Register(LifecyclePhases(obj), typeid(T), order);
    }

    /// With `inject` false, this injector never injects the object.
    template <class T>
    void MapObject(std::shared_ptr<T> value, bool inject = true) {
        MapObject(std::move(value), typeid(T), inject);
    }
    /// For an object that is owned elsewhere, such as a component.
    template <class T>
    void MapObject(T* value, bool inject = true) {
        MapObject(value, typeid(T), inject);
    }
    virtual void MapObject(MappedObject value, std::type_index type, bool inject = true) = 0;

    template <class T>
    void MapObjectAsComponentOn(engine::SceneObject& host) {
        MapObjectAsComponentOn(std::make_unique<T>(), host);
    }
    /// Adds the new component to `host` and maps it under its own class.
    virtual void MapObjectAsComponentOn(std::unique_ptr<engine::SceneComponent> component,
                                        engine::SceneObject& host) = 0;

    template <class T>
    void Unmap() {
        UnmapKey(typeid(T));
    }
    /// Removes the mapping under the object's own class, whatever key it was mapped under.
    void Unmap(const engine::Tracked& obj) { UnmapKey(typeid(obj)); }
    /// Empties the injector.
    virtual void Destroy() = 0;

    virtual std::string GetInjectionsString() const = 0;

protected:
    virtual void Serve(Injectable& subject) = 0;
    virtual void Register(const LifecyclePhases& phases, std::type_index type, int order) = 0;
    virtual void UnmapKey(std::type_index key) = 0;

private:
    template <class T>
    static std::shared_ptr<T> Create() {
        static_assert(std::is_base_of_v<engine::Tracked, T>, "a mapped class must derive from engine::Tracked");
        return std::make_shared<T>();
    }
};

}  // namespace Tarnvel
