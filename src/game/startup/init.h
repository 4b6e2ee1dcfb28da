#pragma once

#include "engine/assets/object_template.h"

namespace Tarnvel {

/// Instantiates its templates, unless some Init has already done so in this run. A copy that is to survive scene
/// loads must see to that itself.
class Init final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<Init>& fields);

private:
    void OnCreate() override;

    std::vector<std::shared_ptr<engine::ObjectTemplate>> objectToInstantiate;
};

}  // namespace Tarnvel
