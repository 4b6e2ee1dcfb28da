#pragma once

#include "tarnvel/context/base_context.h"
#include "tarnvel/context/script_order.h"

namespace Tarnvel {

/// The one context that lasts for the whole run. It initialises the scene contexts of every scene that is loaded.
/// A second one destroys its object.
class ProjectContext final : public BaseContext {
public:
    static constexpr ScriptOrder kScriptOrder{-101};
    /// Where a scene context that finds none looks for its template.
    static constexpr const char* kResourcePath = "ProjectContext";

    int WakeOrder() const override { return kScriptOrder.order; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnSceneLoaded(int sceneIndex);
    void OnSceneUnloaded(int sceneIndex);

    bool _projectInited = false;
};

}  // namespace Tarnvel
