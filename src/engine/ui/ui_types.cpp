/*
 * Registers the scene types of the UI with the given type registry, in four batches: rectangles,
 * draw root, hit testing, fading and clipping come first, then images, hit areas and labels, then
 * the controls with the toggle group, and last the layout types.
 */
#include "engine/ui/ui_types.h"

#include "engine/assets/type_registry.h"
#include "engine/ui/ui_alpha_group.h"
#include "engine/ui/ui_clip.h"
#include "engine/ui/ui_draw_root.h"
#include "engine/ui/ui_grid_layout.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_layout_element.h"
#include "engine/ui/ui_line_layout.h"
#include "engine/ui/ui_push_button.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_size_fitter.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text_input.h"
#include "engine/ui/ui_toggle.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<UiRect, UiDrawRoot, PointerHitTester, UiAlphaGroup, UiClip>();
    types.Add<UiImage, UiHitArea, TextLabel>();
    types.Add<UiPushButton, UiToggle, UiToggleGroup, UiSlider, UiTextInput, UiScrollView>();
    types.Add<UiRowLayout, UiColumnLayout, UiGridLayout, UiLayoutElement, UiSizeFitter>();
}

}  // namespace engine
