/*
 * Ends an object once _lifeTime has passed, counted from the component's first frame. The one type
 * leaves the wait to the object, the other schedules a method of its own.
 */
#pragma once

#include "engine/assets/object_template.h"

/// Destroys its object after a while.
class Destroyer final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<Destroyer>& fields);

private:
    void OnFirstFrame() override { Object().DestroyAfter(_lifeTime); }

    float _lifeTime = 1;
};

/// Bursts after a while.
class BrownCircle final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<BrownCircle>& fields);

    /// Bursts now.
    void Destroy();

private:
    // DestroyAfter would remove the object without the particle, so the wait ends in Destroy.
    void OnFirstFrame() override { CallAfter("Destroy", _lifeTime, {this, &BrownCircle::Destroy}); }

    std::shared_ptr<engine::ObjectTemplate> _explosionParticle;
    float _lifeTime = 1;
};
