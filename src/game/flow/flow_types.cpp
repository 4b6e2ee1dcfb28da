/*
 * Registers the scene types of the game's flow with the given type registry: the views of screens
 * and popups, the items of their lists and the parts of the lucky wheel. The mediators that drive
 * these views are not registered, only what is described by fields or placed in a scene.
 */
#include "game/flow/flow_types.h"

#include "engine/assets/type_registry.h"
#include "game/flow/dialog/dialog_popup.h"
#include "game/flow/popups/levels_popup.h"
#include "game/flow/popups/pause_popup.h"
#include "game/flow/popups/popup_shadow.h"
#include "game/flow/popups/settings_popup.h"
#include "game/flow/popups/top_notification_popup.h"
#include "game/flow/screens/finish_screen.h"
#include "game/flow/screens/game_screen_view.h"
#include "game/flow/screens/menu_screen.h"
#include "game/flow/screens/pre_level_screen.h"
#include "game/flow/shop/skins_popup.h"
#include "game/flow/shop/store_popup.h"
#include "game/flow/wheel/enable_anim.h"
#include "game/flow/wheel/lucky_wheel_popup.h"
#include "game/flow/wheel/picker.h"

void RegisterFlowTypes(engine::TypeRegistry& types) {
    types.Add<PopupShadowView, TopNotificationPopupView>();
    types.Add<MenuScreenView, PreLevelScreenView, GameScreenView, FinishScreenView>();
    // The last of these is a data asset rather than a component; the registry takes both through
    // the same call.
    types.Add<DialogPopupView, PausePopupView, SettingsPopupView, GamePublicDataDef>();
    types.Add<LevelsPopupView, ChapterPopupItem, LevelsListItem, LevelPopupItem>();
    types.Add<SkinsPopupView, SkinPopupItem, StorePopupView>();
    types.Add<LuckyWheelPopupView, LuckyWheelController, Picker, EnableAnim>();
}
