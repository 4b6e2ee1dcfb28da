#include "tarnvel/framework_types.h"

#include "engine/assets/type_registry.h"
#include "tarnvel/context/project_context.h"
#include "tarnvel/context/scene_context.h"
#include "tarnvel/routines/app_monitor.h"
#include "tarnvel/routines/coroutine_manager.h"
#include "tarnvel/routines/updater.h"
#include "tarnvel/ui/base_view_settings.h"
#include "tarnvel/ui/elements/drag_element.h"
#include "tarnvel/ui/elements/pointer_element.h"
#include "tarnvel/ui/elements/ui_gradient.h"
#include "tarnvel/ui/lists/list_views.h"
#include "tarnvel/ui/lists/virtual_list_scroller.h"
#include "tarnvel/ui/select_buttons/select_button_views.h"
#include "tarnvel/ui/tabs/tab_views.h"
#include "tarnvel/ui/view.h"

void Tarnvel::RegisterFrameworkTypes(engine::TypeRegistry& types) {
    types.Add<ProjectContext, SceneContext>();
    types.Add<AppMonitor, AsyncProcessor, CoroutineManager, Updater>();
    types.Add<BaseViewSettings, View, DragElement, PointerElement, UIGradient>();
    types.Add<ListContainerView, ListContainerTabView, ListItemView, VirtualListScroller>();
    types.Add<TabContainerView, PageTabContainerView, TabView>();
    types.Add<SelectButtonView, SelectIconButtonView>();
}
