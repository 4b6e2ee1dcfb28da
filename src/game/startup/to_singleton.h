#pragma once

#include <mutex>

#include "engine/core/log_sink.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

/// Base of a service that is found by its type and never created: `class Radio : public ToSingleton<Radio>`.
template <class T>
class ToSingleton : public engine::SceneComponent {
public:
    /// The T in the scene. None while there is none, and once the application is quitting.
    static T* Instance() {
        Shared& shared = engine::The<Shared>();
        if (shared.m_ShuttingDown) {
            engine::LogSink::Warning("[Singleton] Instance '{}' already destroyed. Returning null.",
                                     engine::FullTypeName(typeid(T)));
            return nullptr;
        }
        const std::lock_guard lock(shared.m_Lock);
        if (!shared.m_Instance) shared.m_Instance = engine::The<engine::Scene>().Find<T>();
        return shared.m_Instance;
    }

protected:
    void OnApplicationQuit() final { engine::The<Shared>().m_ShuttingDown = true; }

private:
    struct Shared {
        bool m_ShuttingDown = false;
        std::mutex m_Lock;
        engine::Ref<T> m_Instance;
    };
};
