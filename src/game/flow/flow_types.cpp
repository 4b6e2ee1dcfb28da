#include "game/flow/flow_types.h"

#include "engine/assets/type_registry.h"
#include "game/flow/popups/popup_shadow.h"
#include "game/flow/popups/top_notification_popup.h"

void RegisterFlowTypes(engine::TypeRegistry& types) {
    types.Add<PopupShadowView, TopNotificationPopupView>();
}
