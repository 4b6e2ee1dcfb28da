#pragma once

#include "tarnvel/context/base_context.h"
#include "tarnvel/context/script_order.h"

namespace Tarnvel {

/// The context of one scene, which announces SceneStartEvent once it is initialised. With `_useProjectContext`, that
/// is when the scene has loaded, and it starts from the project's mappings; without, it is at its creation.
class SceneContext : public BaseContext {
public:
    static constexpr ScriptOrder kScriptOrder{-100};
    static void Describe(engine::Fields<SceneContext>& fields);

    int WakeOrder() const override { return kScriptOrder.order; }

protected:
    void OnCreate() override;

private:
    void Construct(IInjector* globalInjector);

    InjectedMethod construct{
        this, &SceneContext::Construct, {.marker = Marker::InjectLocalAttribute, .isPrivate = true}};
    bool _useProjectContext = true;
};

}  // namespace Tarnvel
