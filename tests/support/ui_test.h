#pragma once

#include "engine/input/input_state.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_test.h"

/// A draw root on a screen of 960x540, where a unit is half a pixel, and fingers to work it with.
class UiTest : public EngineTest {
protected:
    using Kind = engine::PointerEvent::Kind;
    using Vec2 = engine::Vec2;

    explicit UiTest(std::function<void(engine::TypeRegistry&)> registerTypes = {})
        : EngineTest({.screenWidth = 960, .screenHeight = 540, .registerTypes = std::move(registerTypes)}) {}

    /// Shows the YAML list of objects.
    void Show(const std::string& children) {
        Spawn("name: Root\nUiDrawRoot: {}\nPointerHitTester: {}\nchildren:\n" + children);
        RunFrames();
    }

    void Resize(int width, int height) {
        engine::The<engine::Screen>().width = width;
        engine::The<engine::Screen>().height = height;
        RunFrames();
    }

    void Finger(Kind kind, Vec2 pixel, engine::PointerId id = 0) {
        engine::The<engine::InputState>().QueuePointer({id, kind, pixel});
        RunFrames();
    }
    void Tap(Vec2 pixel) {
        Finger(Kind::Down, pixel);
        Finger(Kind::Up, pixel);
    }
    void Tap(std::string_view name) { Tap(CenterOf(name)); }

    static engine::UiRect& RectOf(std::string_view name) { return ComponentOf<engine::UiRect>(name); }
    static Vec2 CenterOf(std::string_view name) { return RectOf(name).ScreenBounds().Center(); }
    /// Left, bottom, right and top, in whole units.
    static std::array<long, 4> EdgesOf(std::string_view name) {
        const engine::Rect r = RectOf(name).Bounds(1);
        return {std::lround(r.min.x), std::lround(r.min.y), std::lround(r.max.x), std::lround(r.max.y)};
    }
};
