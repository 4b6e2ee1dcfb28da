/*
 * Binds the framework's interfaces to their implementations, and two existing objects by their own
 * types. UnmapBindings goes through the same six types, so a binding added to one method needs its
 * counterpart in the other.
 */
#include "game/startup/framework_mapper.h"

#include "engine/assets/fields.h"
#include "tarnvel/assets/asset_manager.h"
#include "tarnvel/routines/app_monitor.h"
#include "tarnvel/states/fsm.h"
#include "tarnvel/ui/popups/pop_up_manager.h"
#include "tarnvel/ui/ui_manager.h"

using namespace Tarnvel;

void FrameworkMapper::Describe(engine::Fields<FrameworkMapper>& fields) {
    // Required, because MapBindings hands the settings to the injector without checking for an
    // empty reference.
    fields.Add("_baseViewSettings", &FrameworkMapper::_baseViewSettings).Required();
}

void FrameworkMapper::MapBindings() {
    constexpr int kDestroyedFirst = -1;
    Injector->MapSingletonInterfaces<IFsm, Fsm>(kDestroyedFirst);
    Injector->MapSingletonOf<IAssetManager, AssetManager>();
    Injector->MapSingletonOf<IUIManager, UIManager>();
    Injector->MapSingletonOf<IPopUpManager, PopUpManager>();
    Injector->MapObject<AppMonitor>(AppMonitor::Instance().Get());
    Injector->MapObject<BaseViewSettings>(_baseViewSettings.Get());
}

void FrameworkMapper::UnmapBindings() {
    Injector->Unmap<IFsm>();
    Injector->Unmap<IAssetManager>();
    Injector->Unmap<IUIManager>();
    Injector->Unmap<IPopUpManager>();
    Injector->Unmap<AppMonitor>();
    Injector->Unmap<BaseViewSettings>();
}
