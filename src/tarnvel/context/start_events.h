#pragma once

#include "tarnvel/events/abstract_event.h"

namespace Tarnvel {

/// Sent once, on the project's dispatcher, after the first scene's contexts have been initialised.
class ProjectStartEvent final : public AbstractEvent {};

/// Sent on a scene context's own dispatcher as soon as that context has been initialised.
class SceneStartEvent final : public AbstractEvent {};

}  // namespace Tarnvel
