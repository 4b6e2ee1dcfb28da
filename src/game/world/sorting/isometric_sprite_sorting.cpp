/*
 * Turns the height of a pivot into a sorting order, through a renderer that OnCreate looks up
 * once, before Sort can use it.
 */
#include "game/world/sorting/isometric_sprite_sorting.h"

#include <cmath>

#include "engine/assets/fields.h"

void IsometricSortingBase::Describe(engine::Fields<IsometricSortingBase>& fields) {
    fields.Add("_sortingPivot", &IsometricSortingBase::_sortingPivot);
    fields.Add("_sortingLayerName", &IsometricSortingBase::_sortingLayerName);
}

void IsometricSortingBase::OnCreate() {
    _spriteRenderer = Object().GetComponent<engine::SpriteRenderer>();
    if (_spriteRenderer) _spriteRenderer->sortingLayer = engine::SortingLayer::Named(_sortingLayerName);
}

void IsometricSortingBase::Sort() {
    if (!_spriteRenderer || !_sortingPivot) return;
    const long hundredths = std::lrint(_sortingPivot->Position().y * 100.0f);  // ties go to the even number
    // A height of 1.27 gives 127 and then -12. The division drops the rest toward zero, so heights
    // from -0.09 to 0.09 all get 0.
    _spriteRenderer->sortingOrder = static_cast<int>(hundredths / -10);
}
