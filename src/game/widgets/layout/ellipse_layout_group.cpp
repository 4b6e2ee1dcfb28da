/*
 * Spreads the children evenly about the origin by their distance from the middle of the list, then
 * limits x and y separately if their ranges are enabled. Inactive children are counted too and
 * keep their places.
 */
#include "game/widgets/layout/ellipse_layout_group.h"

#include "engine/assets/fields.h"
#include "game/widgets/layout/child_rects.h"

using namespace engine;

void EllipseLayoutGroup::MinMaxRange::Describe(Fields<MinMaxRange>& fields) {
    fields.Add("enable", &MinMaxRange::enable);
    fields.Add("min", &MinMaxRange::min);
    fields.Add("max", &MinMaxRange::max);
}

float EllipseLayoutGroup::MinMaxRange::Limit(float value) const {
    if (!enable) return value;
    return value < min ? min : std::min(value, max);
}

void EllipseLayoutGroup::Describe(Fields<EllipseLayoutGroup>& fields) {
    fields.Add("_radius", &EllipseLayoutGroup::_radius);
    fields.Add("_spacing", &EllipseLayoutGroup::_spacing);
    fields.Add("_xRange", &EllipseLayoutGroup::_xRange);
    fields.Add("_yRange", &EllipseLayoutGroup::_yRange);
}

void EllipseLayoutGroup::LayoutButtons() {
    int count = 0;
    ForEachChildRect(Object(), [&count](const UiRect&) { ++count; });
    // In steps from the middle, the first child lies at minus half of one less than the count.
    // Four children get -1.5, -0.5, 0.5 and 1.5; a stride of 50 and a rise of 100 put them at x =
    // -75, -25, 25, 75 and y = 150, 50, 50, 150.
    float fromMiddle = static_cast<float>(1 - count) / 2;
    ForEachChildRect(Object(), [&](const UiRect& child) {
        child.Object().SetLocalPosition(
            Vec3(_xRange.Limit(fromMiddle * _spacing), _yRange.Limit(std::abs(fromMiddle) * _radius), 0));
        fromMiddle += 1;
    });
}
