#pragma once

#include <fmt/core.h>

#include "engine/render/draw_list.h"
#include "support/engine_test.h"

/// A screen of 200 by 100 pixels, on which a camera named "Camera" shows 20 by 10 units around the origin.
class RenderTest : public EngineTest {
protected:
    RenderTest() : EngineTest({.screenWidth = 200, .screenHeight = 100}) {
        Spawn("{name: Camera, at: [0, 0, -10], SceneCamera: {orthographicSize: 5}}");
        WritePicture("White", R"(<rect width="100" height="100" fill="#fff"/>)");
    }

    /// A picture of 100 by 100 pixels, and so of one unit.
    void WritePicture(const std::string& path, const std::string& content, const std::string& attributes = "") {
        assetFolder.Write(path + ".svg",
                          fmt::format(R"(<svg width="100" height="100" {}>{}</svg>)", attributes, content));
    }

    static engine::DrawList& List() { return engine::The<engine::DrawList>(); }
};
