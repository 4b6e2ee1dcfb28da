#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Wire shapes in world space, for the authoring tool's pictures. The game never shows them.
class EditorOutlines {
public:
    struct Path {
        std::vector<Vec2> points;
        Color color;
        bool closed;
    };

    void Line(Vec2 from, Vec2 to, Color color) { paths.push_back({{from, to}, color, false}); }
    void Polygon(std::vector<Vec2> corners, Color color) { paths.push_back({std::move(corners), color, true}); }
    /// Turned anticlockwise about its centre.
    void Box(Vec2 center, Vec2 size, float degrees, Color color);
    void Circle(Vec2 center, float radius, Color color);

    std::span<const Path> Paths() const { return paths; }

private:
    std::vector<Path> paths;
};

/// A component with something invisible to show its author, such as a sensor's reach.
class IEditorOutlined {
public:
    /// Called while editing, so perhaps before any hook: rely on authored fields only.
    virtual void DrawOutlines(EditorOutlines& outlines) const = 0;

protected:
    ~IEditorOutlined() = default;
};

}  // namespace engine
