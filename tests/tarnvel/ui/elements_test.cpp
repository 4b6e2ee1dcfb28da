/*
 * Checks UI elements in two ways: simulated finger input must come out of the pointer and drag
 * elements as events in a fixed order, and the gradient must produce the right mesh. The gradient
 * is examined through FillMesh() instead of drawn pixels, so positions, colours and triangle order
 * can be compared as plain values after every change of a setting.
 */
#include "engine/core/enum_names.h"
#include "support/ui_test.h"
#include "tarnvel/framework_types.h"
#include "tarnvel/ui/elements/drag_element.h"
#include "tarnvel/ui/elements/pointer_element.h"
#include "tarnvel/ui/elements/ui_gradient.h"

using namespace engine;
using namespace Tarnvel;
using namespace testing;

namespace {

class ElementsTest : public UiTest {
protected:
    // The framework's own component types are handed to the base so that scene text can name them,
    // as in PointerElement or UIGradient.
    ElementsTest() : UiTest(RegisterFrameworkTypes) {}

    static UiMesh MeshOf(UIGradient& gradient) {
        UiMesh mesh;
        gradient.FillMesh(mesh);
        return mesh;
    }
    /// Each vertex as "x,y colour".
    static std::vector<std::string> VerticesOf(UIGradient& gradient) {
        std::vector<std::string> vertices;
        for (const Vertex& v : MeshOf(gradient).vertices) {
            vertices.push_back(fmt::format("{:g},{:g} {}", v.position.x, v.position.y, v.color.Hex()));
        }
        return vertices;
    }
};

TEST_F(ElementsTest, RelayAFingerFromEntryThroughADragToItsExit) {
    Show("  - {name: Pad, UiRect: {size: [600, 600]}, UiImage: {}, PointerElement: {}, DragElement: {}}");
    std::string heard;
    auto& pointer = ComponentOf<PointerElement>("Pad");
    pointer.OnPointerEntered().AddListener([&](bool in) { heard += in ? "enter " : "exit"; });
    pointer.OnPointerChanged().AddListener([&](bool down) { heard += down ? "down " : "up "; });
    ComponentOf<DragElement>("Pad").OnDragChanged().AddListener(
        [&](DragStateType phase) { heard += EnumName(phase) + " "; });
    Finger(Kind::Down, {480, 270});
    Finger(Kind::Move, {520, 270});
    Finger(Kind::Move, {560, 270});
    Finger(Kind::Up, {560, 270});
    // Two moves raise a single Start. On release, "up" comes before the end of the drag, and
    // lifting the finger also counts as leaving the pad.
    EXPECT_EQ(heard, "enter down Start up End exit");
}

TEST_F(ElementsTest, AGradientSamplesItsStripAndBlendsWithTheGraphicsColour) {
    Show("  - {name: Bar, UiRect: {anchor: BottomLeft, size: [200, 50]}, UIGradient: {color: ff8000, _quadCount: 2}}");
    auto& gradient = ComponentOf<UIGradient>("Bar");
    // Two quads need three columns of vertices, listed bottom row first. The strip runs from black
    // to white and is multiplied by ff8000: halfway, at x = 100, FF becomes 80 and 80 becomes 40,
    // giving 804000.
    EXPECT_THAT(VerticesOf(gradient), ElementsAre("0,0 000000", "100,0 804000", "200,0 FF8000", "0,50 000000",
                                                  "100,50 804000", "200,50 FF8000"));
    // Two triangles per quad: 0, 3, 1 and 1, 3, 4 for the first, and the same numbers plus one for
    // the second.
    EXPECT_THAT(MeshOf(gradient).indices, ElementsAre(0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5));

    gradient.SetGradientType(GradientType::Vertical);
    // A count below one still yields one quad, so four vertices remain.
    gradient.SetQuadCount(-3);
    gradient.SetBlendMode(BlendMode::Add);
    // Added to ff8000, the black lower end changes nothing and the white upper end saturates to
    // FFFFFF.
    EXPECT_THAT(VerticesOf(gradient), ElementsAre("0,0 FF8000", "200,0 FF8000", "0,50 FFFFFF", "200,50 FFFFFF"));
    gradient.SetBlendMode(BlendMode::Override);
    EXPECT_THAT(VerticesOf(gradient), Contains("0,0 000000"));

    // Without its parent the gradient is not applied at all: even under Override, each corner
    // keeps the plain colour.
    gradient.Object().SetParent(nullptr);
    EXPECT_THAT(VerticesOf(gradient), AllOf(SizeIs(4), Each(EndsWith("FF8000"))));
}

}  // namespace
