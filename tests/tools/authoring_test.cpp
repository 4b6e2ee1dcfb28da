/*
 * Runs the authoring tools on a temporary asset folder: component commands, new data assets, the
 * content check and the picture of a template. Planter gives them something to work on, with a
 * command that takes effect only in a later frame hook and an outline that is drawn while editing.
 * Tests compare the saved files, the messages of exceptions or the pixels of the picture.
 */
#include "authoring/asset_editing.h"
#include "authoring/content_check.h"
#include "authoring/template_view.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/type_registry.h"
#include "engine/render/screenshot.h"
#include "engine/scene/editor_outlines.h"
#include "support/engine_test.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// Its command only asks; the work is done by an edit-time hook.
struct Planter final : SceneComponent, IEditorOutlined {
    static void Describe(Fields<Planter>& fields) {
        fields.Add("barren", &Planter::barren);
        fields.Command("Plant Seed", [](Planter& planter) { planter.asked = true; });
    }
    // Without this the command would have no effect while editing, since the work is left to
    // OnFrame.
    bool RunsWhileEditing() const override { return true; }
    void OnFrame() override {
        // Clears the request as it reads it, so one command plants one seed however many frames
        // follow.
        if (!std::exchange(asked, false)) return;
        Object().CreateChild("Seed");
        // Logged after the seed has been made, so the command fails when the scene has already
        // changed and there is something that must not be saved.
        if (barren) LogSink::Error("nothing grows here");
    }
    void DrawOutlines(EditorOutlines& outlines) const override { outlines.Line({-3.5f, -2}, {-3.5f, 2}, {1, 0, 0}); }

    bool barren = false;
    bool asked = false;
};

class AuthoringTest : public EngineTest {
protected:
    // Planter has to be registered before any asset can name it.
    AuthoringTest()
        : EngineTest({.editing = true, .registerTypes = [](TypeRegistry& types) { types.Add<Planter>(); }}) {}

    std::string FileText(const std::string& path) { return ReadTextFile(assetFolder.Path() + "/" + path + ".yaml"); }
};

TEST_F(AuthoringTest, ACommandIsSavedWithWhatTheEditTimeHooksMadeOfIt) {
    WriteAsset("Bed", "Planter: {}");
    WriteAsset("Garden", "# Where things grow.\nchildren: [{use: Bed, at: [1, 2]}]\n");
    RunAuthoringCommand(*running, "Garden", "Planter", "Plant Seed");
    EXPECT_THAT(FileText("Garden"), testing::StartsWith("# Where things grow.\n"));
    // Compared as parsed data, so the layout of the saved text is free; only the leading comment
    // is checked word for word. The seed grew inside Bed but is saved in Garden, as an addition to
    // its use of Bed.
    EXPECT_EQ(
        DataNode::Parse(FileText("Garden"), "saved"),
        DataNode::Parse("{name: Garden, children: [{use: Bed, at: [1, 2], children: [{name: Seed}]}]}", "wanted"));
}

TEST_F(AuthoringTest, ACommandThatFailsSavesNothing) {
    WriteAsset("Rock", "Planter: {barren: true}");
    // Asset, component, command and a part of the message. Only the first case gets as far as
    // running the command; the others name something that does not exist.
    const std::array<const char*, 4> cases[] = {{"Rock", "Planter", "Plant Seed", "nothing grows here"},
                                                {"Rock", "Planter", "Dig", "it offers 'Plant Seed'"},
                                                {"Rock", "Plough", "Dig", "no component class 'Plough'"},
                                                {"Cloud", "Planter", "Plant Seed", "'Cloud'"}};
    for (const auto& each : cases) {
        EXPECT_THAT([&] { RunAuthoringCommand(*running, each[0], each[1], each[2]); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(each[3])));
    }
    EXPECT_EQ(FileText("Rock"), "Planter: {barren: true}");
}

TEST_F(AuthoringTest, ANewDataAssetLoadsAndReplacesNothing) {
    CreateDataAsset(assetFolder.Path(), "Material", "Looks/Plain");
    EXPECT_TRUE(The<ResourceStore>().Load<DataAsset>("Looks/Plain"));
    // A path already taken, one that climbs out of the folder, an absolute one and an empty one.
    for (const char* path : {"Looks/Plain", "Looks/../../Outside", "/Outside", ""}) {
        EXPECT_THROW(CreateDataAsset(assetFolder.Path(), "Material", path), std::runtime_error) << path;
    }
}

TEST_F(AuthoringTest, TheCheckReportsEveryFaultOnce) {
    WriteAsset("Project", ReadTextFile(ProjectPath("tests/window/assets/Project.yaml")));
    Restart();
    WriteAsset("A", "\nspeed: 3");
    WriteAsset("B", "use: A");
    WriteAsset("C", "SpriteRenderer: {sprite: Nowhere}");
    WriteAsset("Sound", "Planter: {}");
    assetFolder.Write("D.svg", "not a picture");
    // The content is the same as that of Sound, which has no fault, so it is the file's ending
    // that is reported.
    assetFolder.Write("E.yml", "Planter: {}");
    EXPECT_THAT(CheckContent({assetFolder.Path()}).faults,
                testing::ElementsAre(HasSubstr("A.yaml:2"), HasSubstr("C.yaml:1"), HasSubstr("D.svg"),
                                     HasSubstr("E.yml"), HasSubstr("the scene 'Echo'")));
}

TEST_F(AuthoringTest, TheViewTakesInCollidersOutlinesAndMarkers) {
    WriteAsset("Yard", "{Planter: {}, children: [{at: [4, 0], CircleCollider2D: {radius: 1}}, {at: [0, 6]}]}");
    // The collider reaches to x = 5, the outline to x = -3.5 and y = -2, and the empty child marks
    // y = 6. The view goes a little beyond these, to whole units.
    EXPECT_EQ(ViewTemplate(*running, "Yard", dataFolder.Path() + "/yard.png", {}), (Rect{{-4, -3}, {6, 7}}));

    const Bitmap picture = The<Screenshot>().Take();
    const auto colorAt = [&](float x, float y) {
        const int pixelsPerUnit = 160;
        // Counts from the right edge, where x is 6, and from the top, where y is 7. The point (5,
        // 0) is 160 pixels from the right and 1120 from the top.
        const std::uint8_t* pixel = picture.At(picture.width - static_cast<int>((6 - x) * pixelsPerUnit),
                                               static_cast<int>((7 - y) * pixelsPerUnit));
        return fmt::format("{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2]);
    };
    // The first point lies on Planter's red line, the second on the rim of the collider, 1 to the
    // right of its centre at x = 4.
    EXPECT_EQ(colorAt(-3.5f, 1), "ff0000");
    EXPECT_EQ(colorAt(5, 0), "00ffff");
}

}  // namespace
