#pragma once

#include <mutex>

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"

namespace Tarnvel {

/// What a run knows about the one component of a class.
class SingletonSlot {
public:
    struct Class {
        const std::type_info& type;
        bool (*matches)(const engine::SceneComponent&);
        std::unique_ptr<engine::SceneComponent> (*create)();
    };

    engine::SceneComponent* FindOrCreate(const Class& singleton);

    engine::Ref<engine::SceneComponent> _instance;
    bool applicationIsQuitting = false;

private:
    void SetUp(const Class& singleton);

    bool _instanceInitilized = false;
    std::recursive_mutex _lock;  // SingletonInit may ask for the instance
};

/// Base of a component T of which a run has exactly one.
template <class T>
class SingletonComponent : public engine::SceneComponent {
public:
    /// The T among the loaded objects, or else a new one on an object that survives scene loads. Once any T has been
    /// destroyed, none is ever created again and each call warns.
    static engine::Ref<T> Instance() {
        return static_cast<T*>(engine::The<Slot>().FindOrCreate(
            {typeid(T), [](const SceneComponent& component) { return dynamic_cast<const T*>(&component) != nullptr; },
             []() -> std::unique_ptr<SceneComponent> { return std::make_unique<T>(); }}));
    }
    static bool IsInstanced() { return engine::The<Slot>()._instance != nullptr; }

    /// The TC on its object, added if there is none.
    template <class TC>
    TC& GetSingleComponent() {
        return Object().template GetOrAddComponent<TC>();
    }

protected:
    virtual void SingletonInit() {}

    void OnCreate() override { SingletonInit(); }
    /// An override calls this one.
    void OnDestroy() override { engine::The<Slot>().applicationIsQuitting = true; }

private:
    struct Slot : SingletonSlot {};
};

}  // namespace Tarnvel
