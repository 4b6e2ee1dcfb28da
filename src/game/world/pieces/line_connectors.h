#pragma once

#include <vector>

#include "engine/scene/scene_component.h"

namespace engine {
class LineRenderer;
}

/// Keeps a line stretched between two objects, also while editing.
class LineConnector final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<LineConnector>& fields);

private:
    bool RunsWhileEditing() const override { return true; }
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Ref<engine::SceneObject> _fromTransform;
    engine::Ref<engine::SceneObject> _toTransform;
    engine::Ref<engine::LineRenderer> _lineRenderer;
};

/// Keeps a line running through several objects, also while editing.
class LineConnectorMultiple final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<LineConnectorMultiple>& fields);

private:
    bool RunsWhileEditing() const override { return true; }
    void OnFirstFrame() override;
    void OnFrame() override;

    std::vector<engine::Ref<engine::SceneObject>> _connectTransforms;
    engine::Ref<engine::LineRenderer> _lineRenderer;
};
