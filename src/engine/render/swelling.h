#pragma once

namespace engine {

class SceneObject;

/// Of a component that will scale up objects on or below its own, as a clip does. Renderers below it prepare their
/// art for the largest size, so that the growing shows no new picture being made.
class Swelling {
public:
    /// How much `object` will grow at most; 1 for not at all.
    virtual float MostGrowthOf(const SceneObject& object) const = 0;

protected:
    ~Swelling() = default;
};

}  // namespace engine
