#pragma once

#include "engine/host/engine.h"

/// The whole program: the game, and the outside services that it runs with.
engine::EngineConfig AppConfig();
