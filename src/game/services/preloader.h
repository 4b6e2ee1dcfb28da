#pragma once

#include "engine/scene/scene_component.h"

/// Signs the player in at start-up, and then has the remote settings fetched. The player never hears of a failure.
class Preloader final : public engine::SceneComponent {
public:
    void Preload() { Login(); }

private:
    void OnFirstFrame() override { Login(); }

    // Static, because the chain goes on when the scene that held this component has gone.
    static void Login();
    static void OnAuthentification();
    static void FetchRemoteConfig();
    static void OnFetchedRemoteData();
};
