#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class SceneCamera;
class SceneObject;
class SpriteRenderer;
class UiAlphaGroup;
class UiGraphic;
class UiRect;

/// Makes tweens, which run once they are started (see Tween). Each goes to `to` from the value that its target has
/// when its delay is over.
class TweenLibrary {
public:
    /// Any value that Lerp takes, through `V get()` and `set(V)`. They are only called while `target` lives.
    template <class V, class Get, class Set>
    static Tween Value(const Tracked& target, Get get, Set set, V to, float seconds) {
        return Tween(target, seconds, [=] {
            return [set, to, from = V(get())](float share) { set(share == 1 ? to : Lerp(from, to, share)); };
        });
    }

    static Tween Move(SceneObject& object, Vec3 to, float seconds);
    static Tween MoveLocal(SceneObject& object, Vec3 to, float seconds);
    static Tween Scale(SceneObject& object, Vec3 to, float seconds);
    /// To a world rotation in Euler degrees, the shorter way round.
    static Tween Rotate(SceneObject& object, Vec3 to, float seconds);
    /// As Rotate, but from the current angles taken within one turn (0 up to 360) through all the turns up to `to`.
    static Tween Spin(SceneObject& object, Vec3 to, float seconds);

    static Tween Zoom(SceneCamera& camera, float toOrthographicSize, float seconds);
    static Tween Fade(SpriteRenderer& sprite, float toAlpha, float seconds);
    static Tween Fade(UiAlphaGroup& group, float toAlpha, float seconds);
    static Tween Recolor(UiGraphic& graphic, Color to, float seconds);
    static Tween MoveAnchored(UiRect& rect, Vec2 to, float seconds);

    /// An empty sequence, which ends with `owner`.
    static Tween Sequence(const Tracked& owner);

    /// Makes the call after that many real seconds, unless `owner` has gone by then. It is already started.
    static TweenHandle DelayedCall(const Tracked& owner, float seconds, Delegate<> call);

    /// Kills the started tweens of `target`, and the sequences and delayed calls that it owns.
    static void KillAll(const Tracked& target);
};

}  // namespace engine
