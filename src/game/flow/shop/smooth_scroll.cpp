/*
 * Slides the list's content over several frames towards a position worked out once at the start.
 * References are tested again after a wait, since the list may be destroyed between frames.
 */
#include "game/flow/shop/smooth_scroll.h"

#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_layout.h"

using namespace engine;

namespace {

constexpr float kScrollSeconds = 0.3f;

/// The content's local y at which the target shows; none if it need not move.
std::optional<float> Destination(const UiScrollView& list, const UiRect& target) {
    const SceneObject& content = list.Content().Object();
    const float scrolled = content.LocalPosition().y;
    const float window = list.Viewport().Size().y;
    const float top = content.WorldToLocal().Point(target.Object().Position()).y + target.LocalRect().max.y;
    // Measured downwards from the content's top: a tile 100 high whose top is at -700 ends at 800.
    const float depth = target.Size().y - top;  // of its lower edge
    if (top <= scrolled && depth <= window - scrolled) return std::nullopt;

    const float wanted = top > scrolled ? -top : depth - window;
    // Stops at the ends of the list: with a content of 1000 and a window of 400, a wanted 900
    // becomes 600.
    return wanted < 0 ? 0 : std::min(wanted, list.Content().Size().y - window);
}

}  // namespace

FrameRoutine SmoothScrollTo(Ref<UiScrollView> list, Ref<UiRect> target) {
    co_await EndOfFrame();
    if (!list || !target) co_return;
    // Tiles made this frame need their final places before they are measured.
    The<UiLayout>().Update();
    const std::optional<float> destination = Destination(*list, *target);
    if (!destination) co_return;

    const Ref<SceneObject> content = &list->Content().Object();
    const Vec2 from(content->LocalPosition());
    const Vec2 to(from.x, *destination);
    float elapsed = 0;
    while (content && elapsed < kScrollSeconds) {
        content->SetLocalPosition(Vec3(Lerp(from, to, elapsed / kScrollSeconds), 0));
        elapsed += The<Clock>().DeltaTime();
        co_await NextFrame();
    }
    // The last step in the loop falls short of the full way, so the exact end is set here.
    if (content) content->SetLocalPosition(Vec3(to, 0));
}
