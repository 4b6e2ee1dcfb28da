#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class DrawList;
class SceneObject;
class UiAlphaGroup;
class UiDrawRoot;
class UiGraphic;
class UiRect;

/// Keeps the graphics of all draw roots in drawing order, to draw them and to find the one under a pointer. It walks
/// the hierarchy only after that has changed. Reached as `The<UiSystem>()`.
class UiSystem {
public:
    /// Fits the draw roots to the screen and redoes the layouts that have changed.
    void Layout();
    void Draw(DrawList& list);

    /// The topmost graphic that takes pointers at a screen point, if any.
    UiGraphic* GraphicAt(Vec2 screenPoint);
    /// Those that are not faded out and not wholly clipped, in drawing order.
    std::vector<UiGraphic*> VisibleGraphics();

    void AddRoot(UiDrawRoot& root);
    /// Has the graphic ask for its pictures before the next frame is drawn.
    void Warm(UiGraphic& graphic);
    /// Something that is drawn, or that affects drawing, came, went or changed places.
    void MarkStructureDirty() { structureDirty = true; }

private:
    /// A subtree that shares its alpha and its clip. It starts at an outermost root, an alpha group or a clip.
    struct Scope {
        int parent = -1;
        const UiDrawRoot* root = nullptr;
        const UiAlphaGroup* group = nullptr;
        const UiRect* window = nullptr;

        float pixelsPerUnit = 1;
        float alpha = 1;
        Rect clip;  // in pixels
        bool clipped = false;
    };
    struct Entry {
        UiGraphic* graphic;
        int scope;
        bool hitTested;
    };

    bool Shows(const Entry& entry) const;
    void Refresh();
    void CollectRoots();
    void Collect(const SceneObject& object, int scope, bool hitTested);

    void WarmUp();

    std::vector<Ref<UiDrawRoot>> roots;
    std::vector<Ref<UiGraphic>> cold;
    std::vector<Scope> scopes;
    std::vector<Entry> entries;
    Vec2 fittedScreen{0};
    bool structureDirty = false;
};

}  // namespace engine
