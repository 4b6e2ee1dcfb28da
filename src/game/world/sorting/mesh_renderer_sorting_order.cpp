/*
 * Collects the renderers once in OnCreate, then writes layer and order to them in the first frame
 * and after each later change through a setter.
 */
#include "game/world/sorting/mesh_renderer_sorting_order.h"

#include "engine/assets/fields.h"

using namespace engine;

namespace {

constexpr int kRenderQueuesPerLayer = 1000;

}  // namespace

void MeshRendererSortingOrder::Describe(Fields<MeshRendererSortingOrder>& fields) {
    fields.Add("_sortingLayerName", &MeshRendererSortingOrder::_sortingLayerName);
    fields.Add("_sortingOrder", &MeshRendererSortingOrder::_sortingOrder);
}

void MeshRendererSortingOrder::SetSortingLayerName(std::string name) {
    _sortingLayerName = std::move(name);
    // Before OnCreate the list is empty and this does nothing; the name is kept for the first
    // frame.
    UpdateSortingOrder();
}

void MeshRendererSortingOrder::SetSortingOrder(int order) {
    _sortingOrder = order;
    UpdateSortingOrder();
}

void MeshRendererSortingOrder::OnCreate() {
    const std::vector<MeshRenderer*> found = Object().GetComponentsInChildren<MeshRenderer>(Inactive::Include);
    renderers.assign(found.begin(), found.end());
}

void MeshRendererSortingOrder::UpdateSortingOrder() {
    const SortingLayer layer = SortingLayer::Named(_sortingLayerName);
    for (MeshRenderer* renderer : renderers) {
        if (!renderer || !renderer->material) continue;
        // Order 5 in a layer of value 2 gives queue 2005. Orders outside 0 to 999 reach into the
        // queues of a neighbouring layer.
        renderer->material->renderQueue = _sortingOrder + kRenderQueuesPerLayer * layer.value;
        renderer->sortingLayer = layer;
        renderer->sortingOrder = _sortingOrder;
    }
}
