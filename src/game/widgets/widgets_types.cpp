/*
 * Adds the widget types to the registry that the caller passes in, and keeps no state of its own.
 * The function-local using directive spares the Tarnvel::UIExtenstions types their qualifier
 * without opening that namespace to the rest of the file.
 */
#include "game/widgets/widgets_types.h"

#include "engine/assets/type_registry.h"
#include "game/widgets/animations/appearing_canvas_group_animation.h"
#include "game/widgets/animations/loop_rect_animation.h"
#include "game/widgets/buttons/advanced_button.h"
#include "game/widgets/buttons/collider_button.h"
#include "game/widgets/joystick_position_behaviour.h"
#include "game/widgets/layout/auto_layout_contents.h"
#include "game/widgets/layout/custom_canvas_scaler.h"
#include "game/widgets/layout/custom_content_size_fitter.h"
#include "game/widgets/layout/custom_horizontal_layout.h"
#include "game/widgets/layout/ellipse_layout_group.h"
#include "game/widgets/layout/flexible_grid_layout.h"
#include "game/widgets/layout/offset_camera_focus_2d.h"
#include "game/widgets/table/table.h"

void RegisterWidgetsTypes(engine::TypeRegistry& types) {
    using namespace Tarnvel::UIExtenstions;
    types.Add<AdvancedButton, ButtonAnimationData, ColliderButton, InputTools::JoystickPositionBehaviour>();
    types.Add<AppearingCanvasGroupAnimation, LoopRectAnimation>();
    types.Add<AutoLayoutContents, CustomContentSizeFitter, CustomHorizontalLayout, EllipseLayoutGroup>();
    types.Add<CustomCanvasScaler, FlexibleGridLayout, OffsetCameraFocus2D>();
    // TableCell and TableRow have no include of their own here. They arrive through another
    // header, so dropping an include can break more than the type it is named after.
    types.Add<Table, TableCell, TableRow>();
}
