#pragma once

#include "engine/host/engine.h"

/// The engine set up for Voruz: the shipped assets, and every class that they can name.
engine::EngineConfig GameConfig();
