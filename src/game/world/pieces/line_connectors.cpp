/*
 * Copies the positions of scene objects into a line renderer every frame. The first frame sets the
 * number of points, and the later updates only write to indexes below it.
 */
#include "game/world/pieces/line_connectors.h"

#include "engine/assets/fields.h"
#include "engine/render/line_renderer.h"

using namespace engine;

namespace {

/// The point stays where it was once the object has gone.
void Follow(LineRenderer& line, int index, const SceneObject* object) {
    if (object) line.SetPosition(index, object->Position());
}

}  // namespace

void LineConnector::Describe(Fields<LineConnector>& fields) {
    fields.Add("_fromTransform", &LineConnector::_fromTransform).Required();
    fields.Add("_toTransform", &LineConnector::_toTransform).Required();
    fields.Add("_lineRenderer", &LineConnector::_lineRenderer).Required();
}

void LineConnector::OnFirstFrame() {
    _lineRenderer->SetPositionCount(2);
}

void LineConnector::OnFrame() {
    Follow(*_lineRenderer, 0, _fromTransform);
    Follow(*_lineRenderer, 1, _toTransform);
}

void LineConnectorMultiple::Describe(Fields<LineConnectorMultiple>& fields) {
    fields.Add("_connectTransforms", &LineConnectorMultiple::_connectTransforms);
    fields.Add("_lineRenderer", &LineConnectorMultiple::_lineRenderer).Required();
}

void LineConnectorMultiple::OnFirstFrame() {
    // Objects that have gone are counted too, so the number of points matches the indexes that
    // OnFrame runs through.
    _lineRenderer->SetPositionCount(static_cast<int>(_connectTransforms.size()));
}

void LineConnectorMultiple::OnFrame() {
    int index = 0;
    // The index advances past an object that has gone, so the points after it keep their places:
    // with the second of three gone, index 2 still follows the third.
    for (const Ref<SceneObject>& object : _connectTransforms) Follow(*_lineRenderer, index++, object);
}
