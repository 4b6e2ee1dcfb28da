#pragma once

#include <typeindex>

#include "tarnvel/ui/i_mediator.h"
#include "tarnvel/ui/view.h"

namespace engine {
class UiRect;
}

namespace Tarnvel {

/// A mediator class, as a value.
struct MediatorClass {
    template <class T>
    static MediatorClass Of() {
        return {typeid(T), []() -> std::shared_ptr<IMediator> { return std::make_shared<T>(); }};
    }

    std::type_index type;
    std::shared_ptr<IMediator> (*create)();
};

/// Makes views and their mediators. Without a parent, a view goes under the parent of screens.
///
/// A new mediator is injected, given its data if there is any, and bound, but not shown. It is never empty: when the
/// template is missing, that is logged and the mediator stays unbound.
class IUIManager {
public:
    using InitData = std::shared_ptr<ViewInitData>;

    virtual ~IUIManager() = default;

    /// The T, if any, on a copy of the template "Prefabs/UI/Components/" + customPath.
    template <class T>
    T* CreateComponent(engine::UiRect* parent, const std::string& customPath) {
        const engine::SceneObject* copy = CreateComponentObject(parent, customPath);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* CreateComponent(const std::string& customPath) {
        return CreateComponent<T>(nullptr, customPath);
    }

    /// As CreateUIMediator, below "Components/".
    template <class T>
    std::shared_ptr<T> CreateComponentMediator(engine::UiRect* parent, const std::string& customPath) {
        return std::dynamic_pointer_cast<T>(CreateComponentMediator(MediatorClass::Of<T>(), parent, customPath));
    }
    template <class T>
    std::shared_ptr<T> CreateComponentMediator(const std::string& customPath) {
        return CreateComponentMediator<T>(nullptr, customPath);
    }

    /// Over a copy of the template "Prefabs/UI/" + customPath + GetMediatorName(T). A sub-path ends in "/".
    template <class T>
    std::shared_ptr<T> CreateUIMediator(engine::UiRect* parent, const std::string& customPath,
                                        const InitData& data = {}) {
        return std::dynamic_pointer_cast<T>(CreateUIMediator(MediatorClass::Of<T>(), parent, customPath, data));
    }
    template <class T>
    std::shared_ptr<T> CreateUIMediator(const std::string& customPath, const InitData& data = {}) {
        return CreateUIMediator<T>(nullptr, customPath, data);
    }
    /// Over a copy of a template that the caller holds.
    template <class T>
    std::shared_ptr<T> CreateUIMediator(const std::shared_ptr<engine::ObjectTemplate>& viewPrefab,
                                        engine::UiRect* parent, const InitData& data = {}) {
        return std::dynamic_pointer_cast<T>(CreateUIMediator(MediatorClass::Of<T>(), viewPrefab.get(), parent, data));
    }

    /// Over an object that is already in place.
    template <class T>
    std::shared_ptr<T> AttachUIMediator(engine::SceneObject& viewPrefab) {
        return std::dynamic_pointer_cast<T>(AttachUIMediator(MediatorClass::Of<T>(), viewPrefab));
    }
    template <class T>
    std::shared_ptr<T> AttachUIMediator(View& view) {
        return AttachUIMediator<T>(view.SceneObject());
    }

    /// A copy of the template "Prefabs/UI/" + path, without a mediator.
    [[deprecated("ShowUI is deprecated, please use CreateUIMediator instead.")]] engine::SceneObject* ShowUI(
        const std::string& path, engine::SceneObject* parent) {
        return CreateObject(path, parent);
    }
    template <class T>
    [[deprecated("ShowUI is deprecated, please use CreateUIMediator instead.")]] T* ShowUI(
        const std::string& path, engine::SceneObject* parent) {
        const engine::SceneObject* copy = CreateObject(path, parent);
        T* component = copy ? copy->GetComponent<T>() : nullptr;
        if (copy && !component) LogMissingComponent(typeid(T), *copy);
        return component;
    }

    /// The class's simple name less its last eight characters, the length of "Mediator".
    virtual std::string GetMediatorName(std::type_index type) const = 0;

    // The same for a class that is known only at run time.
    virtual std::shared_ptr<IMediator> CreateComponentMediator(const MediatorClass& mediator, engine::UiRect* parent,
                                                               const std::string& customPath) = 0;
    virtual std::shared_ptr<IMediator> CreateUIMediator(const MediatorClass& mediator, engine::UiRect* parent,
                                                        const std::string& customPath, const InitData& data) = 0;
    virtual std::shared_ptr<IMediator> CreateUIMediator(const MediatorClass& mediator,
                                                        const engine::ObjectTemplate* viewPrefab,
                                                        engine::UiRect* parent, const InitData& data) = 0;
    virtual std::shared_ptr<IMediator> AttachUIMediator(const MediatorClass& mediator,
                                                        engine::SceneObject& viewPrefab) = 0;

protected:
    virtual engine::SceneObject* CreateComponentObject(engine::UiRect* parent, const std::string& customPath) = 0;
    virtual engine::SceneObject* CreateObject(const std::string& path, engine::SceneObject* parent) = 0;
    virtual void LogMissingComponent(std::type_index type, const engine::SceneObject& copy) const = 0;
};

}  // namespace Tarnvel
