/*
 * Instantiates the template at the spawn point again and again, and remembers the copies so that
 * OnDestroy can take them along.
 */
#include "game/world/pieces/object_spawner.h"

#include "engine/assets/fields.h"
#include "engine/physics/rigid_body_2d.h"

using namespace engine;

void ObjectSpawner::Describe(Fields<ObjectSpawner>& fields) {
    fields.Add("_objectPrefab", &ObjectSpawner::_objectPrefab).Required();
    fields.Add("_spawnPoint", &ObjectSpawner::_spawnPoint).Required();
    fields.Add("_spawnInterval", &ObjectSpawner::_spawnInterval).Range(0);
    fields.Add("_forceAmount", &ObjectSpawner::_forceAmount);
}

void ObjectSpawner::OnDestroy() {
    for (const Ref<SceneObject>& object : spawned) {
        if (object) object->Destroy();
    }
}

FrameRoutine ObjectSpawner::SpawnForEver() {
    while (true) {
        Spawn();
        co_await Seconds(_spawnInterval);
    }
}

void ObjectSpawner::Spawn() {
    SceneObject& object = _objectPrefab->Instantiate(_spawnPoint->Position());
    // A copy without a body is only placed, not thrown.
    if (auto* body = object.GetComponent<RigidBody2D>()) body->AddImpulse(_forceAmount);
    // Copies that went on their own leave null references. Without this sweep the list would grow
    // with every spawn.
    std::erase(spawned, nullptr);
    spawned.emplace_back(&object);
}
