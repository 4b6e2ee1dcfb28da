#include "tarnvel/ui/base_view_settings.h"

#include "engine/assets/fields.h"

namespace Tarnvel {

void BaseViewSettings::Describe(engine::Fields<BaseViewSettings>& fields) {
    fields.Add("UIParent", &BaseViewSettings::UIParent);
    fields.Add("PopupParent", &BaseViewSettings::PopupParent);
    fields.Add("ClearChilds", &BaseViewSettings::ClearChilds);
}

void BaseViewSettings::PostConstruct() {
    if (!ClearChilds) return;
    for (const engine::UiRect* parent : {UIParent.Get(), PopupParent.Get()}) {
        if (!parent) continue;
        for (const auto& child : parent->Object().Children()) child->Destroy();
    }
}

}  // namespace Tarnvel
