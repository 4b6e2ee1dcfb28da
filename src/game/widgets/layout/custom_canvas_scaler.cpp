/*
 * Turns the ratio of the screen to a reference resolution into the local scale of the draw root's
 * object.
 */
#include "game/widgets/layout/custom_canvas_scaler.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"

using namespace engine;

void CustomCanvasScaler::Describe(Fields<CustomCanvasScaler>& fields) {
    fields.Add("referenceResolution", &CustomCanvasScaler::referenceResolution);
    fields.Add("matchWidthOrHeight", &CustomCanvasScaler::matchWidthOrHeight).Range(0, 1);
    fields.Check([](const CustomCanvasScaler& scaler) {
        const Vec2 size = scaler.referenceResolution;
        return size.x > 0 && size.y > 0 ? "" : "'referenceResolution' must be positive";
    });
}

void CustomCanvasScaler::AdjustScale() {
    if (!canvas) return;
    const Vec2 ratio = The<Screen>().Size() / referenceResolution;
    // Dividing by the root's own factor cancels it, so the blend alone remains. A 2560 by 1080
    // screen over 1920 by 1080 gives 1.33 and 1, halfway 1.17; a factor of 2 makes that 0.58.
    const float scale = Lerp(ratio.x, ratio.y, matchWidthOrHeight) / canvas->ScaleFactor();
    Object().SetLocalScale({scale, scale, 1});
}
