#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

/// Cuts the graphics below its object off at the upright bounds of its rectangle, for the eye and for pointers.
class UiClip final : public UiElement {};

}  // namespace engine
