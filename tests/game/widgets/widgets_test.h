#pragma once

#include "game/startup/game_config.h"
#include "support/ui_test.h"

class WidgetsTest : public UiTest {
protected:
    using Positions = std::vector<std::array<long, 2>>;

    WidgetsTest() : UiTest(GameConfig().registerTypes) {}

    /// A YAML list of `count` plain boxes with these UiRect fields.
    static std::string Boxes(int count, const std::string& rect = "") {
        std::string list = "[";
        for (int i = 0; i < count; ++i)
            list += fmt::format("{{name: Box{}, UiRect: {{{}}}, UiImage: {{}}}}, ", i, rect);
        return list + "]";
    }
    /// The local positions of an object's children, in whole units.
    static Positions PositionsIn(std::string_view name) {
        Positions positions;
        for (const auto& child : ObjectNamed(name).Children()) {
            positions.push_back({std::lround(child->LocalPosition().x), std::lround(child->LocalPosition().y)});
        }
        return positions;
    }
};
