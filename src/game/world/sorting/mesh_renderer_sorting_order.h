#pragma once

#include "engine/render/mesh_renderer.h"

/// Gives one sorting layer and order to the mesh renderers that are on and below its object when it is created.
class MeshRendererSortingOrder final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<MeshRendererSortingOrder>& fields);

    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name);
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    /// Leaves out the renderers without a material.
    void UpdateSortingOrder();

private:
    void OnCreate() override;
    void OnFirstFrame() override { UpdateSortingOrder(); }

    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
};
