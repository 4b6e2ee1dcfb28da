/*
 * Checks that what a scene will show later is already in the picture cache before it is shown. The
 * cache's items are counted once after the warm-up and again after the hidden object, the copied
 * template and the new text have appeared; an equal count means that nothing had to be drawn late.
 */
#include "engine/assets/object_template.h"
#include "engine/assets/resource_store.h"
#include "engine/render/picture_cache.h"
#include "engine/ui/text_label.h"
#include "support/ui_test.h"

namespace {

using namespace engine;

// Sums over the pages, so a picture counts whichever page it lands on.
std::size_t PictureCount() {
    std::size_t count = 0;
    for (const PictureCache::Page& page : The<PictureCache>().Pages()) count += page.items.size();
    return count;
}

TEST_F(UiTest, HiddenGraphicsRehearsedCopiesAndAnnouncedTextsShowWithoutNewPictures) {
    for (const char* name : {"Panel", "Badge"})
        assetFolder.Write(std::string(name) + ".svg", R"(<svg width="100" height="100"></svg>)");
    WriteAsset("Popup", R"(
UiRect: {size: [300, 120]}
UiImage: {sprite: Panel}
children: [{name: Greeting, TextLabel: {text: Welcome, fontSize: 40}}]
)");
    Show(R"(
  - {name: Badge, active: false, UiRect: {size: [40, 40]}, UiImage: {sprite: Badge}}
  - {name: Score, UiRect: {size: [400, 60]}, TextLabel: {text: '', fontSize: 30}}
)");
    const auto popup = The<ResourceStore>().Require<ObjectTemplate>("Popup");
    popup->Rehearse(&ObjectNamed("Root"));
    ComponentOf<TextLabel>("Score").WarmText("Best");
    RunFrames();
    // The two are Badge and Score: the rehearsal has left no copy of the popup under Root.
    EXPECT_EQ(ObjectNamed("Root").ChildCount(), 2u);
    const std::size_t warmed = PictureCount();

    ObjectNamed("Badge").SetActive(true);
    popup->Instantiate(&ObjectNamed("Root"));
    ComponentOf<TextLabel>("Score").SetText("Best 120");
    RunFrames();
    EXPECT_EQ(PictureCount(), warmed);
}

}  // namespace
