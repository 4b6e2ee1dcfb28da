#pragma once

#include "gelbrane/gelbrane.h"

/// One build of a Gelbrane's parts, from its classified vertices to the finished tree below its `scaler`.
/// Everything is measured at the mesh's own size; the parts are shrunk last.
class PartBuilder {
public:
    explicit PartBuilder(Gelbrane& softBody);

    /// Throws UnusableMesh, before it makes any part, if the mesh has too few inner vertices.
    void Build();

private:
    bool RunsClockwise() const;

    engine::SceneObject& CreatePart(std::string_view kind, int vertex, float mass);
    void CreateVertebra(int vertex);
    void JoinSpine(int vertex);

    void CreateSegment(int position);
    bool IsSharpCorner(int position) const;
    void JoinSegment(int position);
    void AddCrossSpring(engine::SceneObject& segment, engine::Vec2 anchor);
    void PrepareRays(int position, bool clockwise);

    bool PartsOverlap() const;
    void Arrange();

    /// The vertex, or its part, `steps` on from a position of the ring.
    int VertexAt(int position, int steps = 0) const;
    engine::SceneObject& SegmentAt(int position, int steps = 0) const;
    engine::SceneObject& VertebraNear(const engine::SceneObject& segment, engine::Vec2 localPoint) const;
    /// From one vertex to another, in the world.
    engine::Vec2 Direction(int from, int to) const;

    Gelbrane& body;
    const int ringLength;
};
