#pragma once

#include "engine/assets/object_template.h"

/// Throws out a copy of a template at once and then at an interval. The copies that are left go with it.
class ObjectSpawner final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<ObjectSpawner>& fields);

private:
    void OnFirstFrame() override { StartRoutine(SpawnForEver()); }
    void OnDestroy() override;

    engine::FrameRoutine SpawnForEver();
    void Spawn();

    std::shared_ptr<engine::ObjectTemplate> _objectPrefab;
    engine::Ref<engine::SceneObject> _spawnPoint;
    float _spawnInterval = 2;
    /// An impulse, in the world's directions.
    engine::Vec2 _forceAmount{1, 0};

    std::vector<engine::Ref<engine::SceneObject>> spawned;
};
