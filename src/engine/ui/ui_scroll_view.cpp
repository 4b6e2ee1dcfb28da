/*
 * Turns drags, wheel notches and leftover velocity into anchored positions of the content, within
 * the limits that Range works out. A drag may pull past them against growing resistance, the wheel
 * stops at them, and Coast springs back to them. OnAfterFrame measures the velocity while a
 * pointer drags, leaves the movement to Coast otherwise, and then reports any change of position.
 */
#include "engine/ui/ui_scroll_view.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_clip.h"
#include "engine/ui/ui_graphic.h"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 120;
constexpr float kLongestPull = 200;
// Exponential decay never quite reaches zero, so a speed or gap below these limits is cut to rest.
constexpr float kRestingSpeed = 5;
constexpr float kRestingGap = 0.5f;
// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kSpringBack = 14;
constexpr float kVelocitySmoothing = 25;

// The share that is left after that time. Shares multiply, so two frames of 10 ms decay as much as
// one of 20 ms.
float Remaining(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

void UiScrollView::Describe(Fields<UiScrollView>& fields) {
    fields.Add("content", &UiScrollView::content).Required();
    fields.Add("viewport", &UiScrollView::viewport);
    fields.Add("horizontal", &UiScrollView::horizontal);
    fields.Add("vertical", &UiScrollView::vertical);
    fields.Add("onValueChanged", &UiScrollView::onValueChanged);
}

void UiScrollView::OnBeginDrag(const UiPointerData& pointer) {
    // Taking off the delta gives the point before this movement, so the distance that began the
    // drag is not lost.
    const std::optional<Vec2> point = Viewport().ScreenToLocal(pointer.position - pointer.delta);
    // The first pointer keeps the drag; a second one is ignored until it ends.
    if (draggingPointer || !point) return;
    draggingPointer = pointer.pointerId;
    grip = content->AnchoredPosition() - *point;
    velocity = Vec2(0);
}

void UiScrollView::OnDrag(const UiPointerData& pointer) {
    const std::optional<Vec2> point = Viewport().ScreenToLocal(pointer.position);
    if (draggingPointer != pointer.pointerId || !point) return;
    const Rect range = Range();
    const Vec2 inside = glm::clamp(*point + grip, range.min, range.max);
    const Vec2 pull = *point + grip - inside;
    // The overshoot nears kLongestPull but never reaches it: a pull of 400 shows as 400 * 200 /
    // (400 + 400) = 100.
    const Vec2 resisted = inside + pull * kLongestPull / (glm::abs(pull) + 2 * kLongestPull);
    // Axes() is 0 or 1 per axis, so a locked axis keeps its current coordinate.
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), resisted, Axes()));
}

void UiScrollView::OnEndDrag(const UiPointerData& pointer) {
    if (draggingPointer == pointer.pointerId) draggingPointer.reset();
}

void UiScrollView::OnWheel(float notches) {
    const Rect range = Range();
    // With both axes on, the wheel scrolls vertically.
    const int axis = vertical ? 1 : 0;
    Vec2 position = content->AnchoredPosition();
    position[axis] += notches * (vertical ? -kUnitsPerNotch : kUnitsPerNotch);
    position[axis] = std::clamp(position[axis], range.min[axis], range.max[axis]);
    content->SetAnchoredPosition(position);
    // Otherwise earlier momentum would carry on from the new position.
    velocity = Vec2(0);
}

void UiScrollView::OnAssembled() {
    UiElement::OnAssembled();
    SceneObject& window = Viewport().Object();
    window.GetOrAddComponent<UiClip>();
    // Hit tests find only graphics, so a viewport without one gets a hit area for presses that
    // miss the content.
    if (!window.GetComponent<UiGraphic>()) window.AddComponent<UiHitArea>();
}

void UiScrollView::OnDeactivate() {
    UiElement::OnDeactivate();
    draggingPointer.reset();
    velocity = Vec2(0);
}

void UiScrollView::OnAfterFrame() {
    const float seconds = The<Clock>().RealDeltaTime();
    if (!content || seconds <= 0) return;
    if (draggingPointer) {
        const Vec2 latest = (content->AnchoredPosition() - lastPosition) / seconds;
        // Blends over several frames, so that one uneven frame does not decide the speed at
        // release. At 0.02 s, exp(-0.5), or about 0.61, of the old velocity stays.
        velocity = Lerp(latest, velocity, Remaining(kVelocitySmoothing, seconds));
    } else {
        Coast(seconds);
    }

    const Vec2 position = content->AnchoredPosition();
    if (std::exchange(lastPosition, position) == position) return;
    const Rect range = Range();
    // The highest position shows the bottom end, hence 0 there: in a range from 0 to 300, position
    // 225 gives 0.25. The lower bound of 1 avoids a division by zero on an axis with no room to
    // scroll.
    onValueChanged.Invoke((range.max - position) / glm::max(range.Size(), Vec2(1)));
}

// At `highest` the content's lower edge meets the window's; content 1000 high in a window of 400
// can go 600 down from there, until the upper edges meet. Smaller content has a single position:
// 100 in 400 with pivot 1 gets all 300 spare units below it and rests at the top. `shift` turns
// positions in the viewport's space into anchored ones.
Rect UiScrollView::Range() const {
    const Rect window = Viewport().LocalRect();
    const Rect own = content->LocalRect();
    const SceneObject& frame = Viewport().Object();
    const SceneObject& moved = content->Object();
    const Vec2 origin(moved.Parent() == &frame ? moved.LocalPosition() : frame.WorldToLocal().Point(moved.Position()));
    const Vec2 shift = content->AnchoredPosition() - origin;
    const Vec2 spare = glm::max(window.Size() - own.Size(), Vec2(0));
    const Vec2 highest = window.min + spare * content->Pivot() - own.min + shift;
    return {highest - glm::max(own.Size() - window.Size(), Vec2(0)), highest};
}

void UiScrollView::Coast(float seconds) {
    const Rect range = Range();
    const Vec2 start = content->AnchoredPosition();
    Vec2 position = start + velocity * seconds;
    for (int axis = 0; axis < 2; ++axis) {
        if (Axes()[axis] == 0) continue;
        const float inside = std::clamp(position[axis], range.min[axis], range.max[axis]);
        const float gap = (position[axis] - inside) * Remaining(kSpringBack, seconds);
        position[axis] = std::abs(gap) < kRestingGap ? inside : inside + gap;
        // Past an end the velocity decays at 28 per second instead of 2.5, so that momentum does
        // not fight the spring.
        velocity[axis] *= Remaining(gap == 0 ? kFriction : 2 * kSpringBack, seconds);
        if (std::abs(velocity[axis]) < kRestingSpeed) velocity[axis] = 0;
    }
    constexpr float kRounding = 0.001f;
    // Skips differences as small as rounding errors, which would otherwise be announced as
    // movement while the content rests.
    if (glm::distance(position, start) > kRounding) content->SetAnchoredPosition(position);
}

}  // namespace engine
