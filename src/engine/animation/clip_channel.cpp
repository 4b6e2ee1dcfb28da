/*
 * Writes sampled clip values to an object's pose, active state or tint. The constructor records
 * the authored state; moves, turns and scales are then applied on top of that record, not on the
 * current pose, so they do not add up over frames. For a change of clip, BeginBlend() fixes the
 * starting value and Show() is called with a growing share.
 */
#include "engine/animation/clip_channel.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_alpha_group.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

/// The component whose colour or alpha the property stands for, if any.
SceneComponent* FindTinted(const SceneObject& object, ClipProperty property) {
    if (auto* sprite = object.GetComponent<SpriteRenderer>()) return sprite;
    // A group has an alpha but no colour, so on an object with a group and a graphic, alpha fades
    // the group and colour goes to the graphic.
    if (auto* group = object.GetComponent<UiAlphaGroup>(); group && property == ClipProperty::Alpha) return group;
    return object.GetComponent<UiGraphic>();
}

Color TintOf(const SceneComponent& tinted) {
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&tinted)) return sprite->color;
    if (const auto* graphic = dynamic_cast<const UiGraphic*>(&tinted)) return graphic->GetColor();
    // The cast to a reference throws for any other type; FindTinted() returns just these three.
    return Color().WithAlpha(dynamic_cast<const UiAlphaGroup&>(tinted).Alpha());
}

void SetTint(SceneComponent& tinted, Color color) {
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(&tinted)) {
        sprite->color = color;
    } else if (auto* graphic = dynamic_cast<UiGraphic*>(&tinted)) {
        graphic->SetColor(color);
    } else {
        dynamic_cast<UiAlphaGroup&>(tinted).SetAlpha(color.a);
    }
}

}  // namespace

SceneObject* ClipChannel::TargetOf(const ClipTrack& track, SceneObject& player) {
    return track.path == "self" ? &player : player.FindChild(track.path);
}

bool ClipChannel::CanChange(SceneObject& object, ClipProperty property) {
    // Every object has a pose and an active state; only tints need a component to act on.
    return (property != ClipProperty::Color && property != ClipProperty::Alpha) || FindTinted(object, property);
}

// Must be made before a clip changes the object, or the changed state would be taken for the
// authored one. For a tint, CanChange() must hold, since the component is used unchecked.
ClipChannel::ClipChannel(SceneObject& target, ClipProperty changed) : object(&target), property(changed) {
    switch (property) {
        case ClipProperty::Move:
            rect = target.GetComponent<UiRect>();
            authoredVector = rect ? Vec3(rect->AnchoredPosition(), 0) : target.LocalPosition();
            break;
        case ClipProperty::Turn:
            authoredRotation = target.LocalRotation();
            break;
        case ClipProperty::Scale:
            authoredVector = target.LocalScale();
            // Scale is a factor, so no change is 1. For moves and turns it is the initial 0.
            rest = ClipValue(1);
            break;
        case ClipProperty::Active:
            rest = ClipValue(target.IsActiveSelf());
            break;
        case ClipProperty::Color:
        case ClipProperty::Alpha:
            tinted = FindTinted(target, property);
            const Color color = TintOf(*tinted);
            rest = {color.r, color.g, color.b, color.a};
            break;
    }
    shown = rest;
}

void ClipChannel::Show(const std::optional<ClipValue>& value, float blend) {
    if (!object) return;
    const ClipValue to = value.value_or(rest);
    // Alpha going from 1 to 0 shows 0.75 at a share of 0.25. The active state switches at once.
    const ClipValue next = blend < 1 && property != ClipProperty::Active ? Lerp(from, to, blend) : to;
    // An unchanged value is not written again, so what other code sets meanwhile stays until the
    // clip's value moves.
    if (std::exchange(shown, next) == next) return;
    switch (property) {
        case ClipProperty::Move:
            if (rect) return rect->SetAnchoredPosition(authoredVector + Vec3(shown));
            // Authored at (3, 1, 0), a key of (0, 0.5, 0) puts the object at (3, 1.5, 0).
            return object->SetLocalPosition(authoredVector + Vec3(shown));
        case ClipProperty::Turn:
            return object->SetLocalRotation(authoredRotation * Rotation::FromEuler(shown));
        case ClipProperty::Scale:
            return object->SetLocalScale(authoredVector * Vec3(shown));
        case ClipProperty::Active:
            return object->SetActive(shown.x != 0);
        case ClipProperty::Color:
        case ClipProperty::Alpha:
            return ShowTint();
    }
}

void ClipChannel::ShowTint() {
    if (!tinted) return;
    // Read afresh, because colour and alpha are separate channels on one component: each must keep
    // the part that the other has set.
    const Color now = TintOf(*tinted);
    SetTint(*tinted,
            property == ClipProperty::Alpha ? now.WithAlpha(shown.a) : Color{shown.r, shown.g, shown.b, now.a});
}

}  // namespace engine
