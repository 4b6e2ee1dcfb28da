#include "tarnvel/context/singleton_component.h"

#include "engine/core/log_sink.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace Tarnvel {

using namespace engine;

SceneComponent* SingletonSlot::FindOrCreate(const Class& singleton) {
    if (applicationIsQuitting) {
        LogSink::Warning("Singleton Instance '{}' already destroyed on application quit. Won't create again.",
                         FullTypeName(singleton.type));
        return _instance;
    }
    const std::scoped_lock guard(_lock);
    try {
        if (!_instanceInitilized) SetUp(singleton);
    } catch (const std::exception& failure) {
        LogSink::Info("SingletonComponent: set-up failed: {}", failure.what());
    }
    return _instance;
}

void SingletonSlot::SetUp(const Class& singleton) {
    std::vector<SceneComponent*> found = The<Scene>().FindAll<SceneComponent>();
    std::erase_if(found, [&](const SceneComponent* component) { return !singleton.matches(*component); });
    if (found.empty()) {
        SceneObject& host = The<Scene>().CreateObject("(singleton) " + FullTypeName(singleton.type));
        host.KeepAcrossScenes();
        _instance = &host.AddComponent(singleton.create());
    } else {
        _instance = found.front();
        if (found.size() > 1) {
            LogSink::Warning(
                "Singleton Something went really wrong  - there should never be more than 1 singleton! "
                "Reopenning the scene might fix it.");
        } else {
            LogSink::Info("SingletonComponent: using the instance already present: {}", _instance->Object().name);
        }
    }
    _instanceInitilized = _instance != nullptr;
}

}  // namespace Tarnvel
