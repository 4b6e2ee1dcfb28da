#pragma once

#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scroll_view.h"

/// Once this frame's layout is done, glides a vertical list until `target` shows. Viewport and content have
/// their pivots on their top edges. It ends quietly if the list goes.
engine::FrameRoutine SmoothScrollTo(engine::Ref<engine::UiScrollView> list, engine::Ref<engine::UiRect> target);
