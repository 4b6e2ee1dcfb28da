#pragma once

#include "engine/ui/ui_rect.h"
#include "tarnvel/injection/injectable.h"

namespace Tarnvel {

/// Names the parents of a scene's screens and popups.
class BaseViewSettings final : public engine::SceneComponent, public Injectable {
public:
    static void Describe(engine::Fields<BaseViewSettings>& fields);

    engine::Ref<engine::UiRect> UIParent;
    engine::Ref<engine::UiRect> PopupParent;

private:
    void PostConstruct();

    PostConstructAttribute postConstruct{this, &BaseViewSettings::PostConstruct};
    /// Whether both parents are emptied when it is injected.
    bool ClearChilds = false;
};

}  // namespace Tarnvel
