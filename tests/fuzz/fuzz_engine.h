#pragma once

#include "engine/core/log_sink.h"
#include "engine/host/engine.h"
#include "game/startup/game_config.h"

/// One engine with the game's classes and the shipped assets, for the whole of a fuzzing run. The log is dropped: a
/// fuzzer's input is meant to be wrong.
inline void StartFuzzEngine() {
    static const engine::LogRedirect silence([](engine::LogLevel, std::string_view) {});
    static const engine::Engine running([] {
        engine::EngineConfig config = GameConfig();
        config.editing = true;
        return config;
    }());
}
