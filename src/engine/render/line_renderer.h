#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// A band through its `positions`: plain, or with a `sprite` repeated along it.
class LineRenderer final : public Renderer {
public:
    static void Describe(Fields<LineRenderer>& fields);

    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// New positions are at the origin.
    void SetPositionCount(int count);
    /// These two throw for an index beyond the count.
    Vec3 GetPosition(int index) const { return positions.at(index); }
    void SetPosition(int index, Vec3 position);

    Color color;

private:
    Rect WorldBounds() override;
    void Draw(DrawList& list, const WorldView& view) override;
    void Warm(const WorldView& view) override;

    Vec2 WorldPoint(std::size_t index) const;

    std::vector<Vec3> positions{Vec3(0), Vec3(0)};
    bool useWorldSpace = true;
    /// In world units.
    float width = 0.1f;
    std::shared_ptr<Sprite> sprite;
};

}  // namespace engine
