#pragma once

#include "game/world/on_trigger_2d_listener.h"

namespace engine {
class ObjectTemplate;
}
class LevelDef;

/// A secret, which is found once and for ever. Its level must list it.
class SecretTrigger final : public OnTrigger2DListener {
public:
    static void Describe(engine::Fields<SecretTrigger>& fields);

    bool IsCompleted() const { return _isCompleted; }
    int ID() const { return _id; }

    /// Reads from the store whether it has been found.
    void Initialize(const LevelDef& levelDef);

    /// With its ID. It counts as completed by then, but is not stored yet.
    engine::EventSlot<int> OnPassSecret;

private:
    void OnTrigger() override;

    bool _isCompleted = false;
    int _id = 0;
    std::shared_ptr<engine::ObjectTemplate> _particle;
    engine::Ref<const LevelDef> _levelDef;
};
