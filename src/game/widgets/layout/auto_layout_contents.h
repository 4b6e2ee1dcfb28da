#pragma once

#include <future>

#include "engine/ui/ui_element.h"

/// Flows children, inactive ones too, from the top left corner in rows that wrap. It does so after each activation,
/// and once a second if asked to.
class AutoLayoutContents final : public engine::UiElement {
public:
    static void Describe(engine::Fields<AutoLayoutContents>& fields);

    void LayoutChildrenObjects(engine::SceneObject* parent) { LayoutChildrenObjectsAsync(parent); }
    /// Lays out the children of `parent`, or its own if there is none by then, on a later turn of the main loop; so
    /// never block on the result. That is true if the layout ran, and holds the error if it failed.
    std::future<bool> LayoutChildrenObjectsAsync(engine::SceneObject* parent);

    /// How many the last layout made.
    int Rows = 0;

private:
    void OnActivate() override;
    void OnFrame() override;
    void Flow(const engine::SceneObject& parent);

    float PaddingLeft = 0;
    float PaddingRight = 0;
    float PaddingTop = 0;
    float SpacingHorizontal = 1;
    float SpacingVertical = 1;
    bool ConstantlyUpdate = false;
    double lastUpdateTime = 0;
};
