/*
 * Runs the asset manager against assets that the tests write themselves and one coin picture, and
 * compares both the results and the exact errors. Taking the errors empties the list, so each
 * expectation covers what was logged since the one before. The last test puts a definition table
 * on top of the same manager, which reaches the table by injection and makes it load.
 */
#include "tarnvel/assets/asset_manager.h"

#include "engine/assets/type_registry.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"
#include "tarnvel/assets/data_asset_definitions.h"
#include "tarnvel/injection/injector.h"

using namespace engine;
using namespace Tarnvel;
using namespace testing;

namespace {

constexpr const char* kCoin = "Art/UI/Icons/Coin";

class AssetManagerTest : public EngineTest {
protected:
    AssetManager assets;
};

TEST_F(AssetManagerTest, GivesFreshCopiesAndRemembersAMissOnlyWhenAsked) {
    EXPECT_FALSE(assets.GetAsset<SceneObject>("Crate", false));
    EXPECT_THAT(
        log.TakeErrors(),
        ElementsAre("AssetManager.TryGetFromCache: There is no Asset in path Crate or its not of type ObjectTemplate ",
                    "AssetManager.GetAsset: Asset in path Crate does not exist !"));
    EXPECT_FALSE(assets.IsAssetPreloaded("Crate"));
    // Preloading a path with no asset records the miss, so the Barrel written below is still not
    // found. The failed request for Crate recorded nothing, so Crate loads once it is written.
    assets.PreloadAsset("Barrel");
    EXPECT_TRUE(assets.IsAssetPreloaded("Barrel"));

    WriteAsset("Crate", "at: [1, 2]");
    WriteAsset("Barrel", "at: [1, 2]");
    const SceneObject* crate = assets.GetAsset<SceneObject>("Crate", true);
    EXPECT_TRUE(crate->IsActiveInHierarchy());
    EXPECT_THAT(assets.GetAsset<SceneObject>("Crate", true), AllOf(NotNull(), Ne(crate)));
    EXPECT_FALSE(assets.GetAsset<SceneObject>("Barrel", false));
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));
}

TEST_F(AssetManagerTest, GivesPicturesThemselvesAndACachedOneOnlyAsItsOwnType) {
    EXPECT_TRUE(assets.GetTexture(kCoin, false));
    EXPECT_FALSE(assets.GetAsset<Texture>(kCoin, false));
    const auto coin = assets.GetSprite(kCoin, true);
    // The same call succeeded at the top of the test. The sprite has since been cached under this
    // path, and a cached entry answers for its own type alone.
    EXPECT_FALSE(assets.GetTexture(kCoin, false));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith("is is not Texture type"), EndsWith("not of type Texture ")));

    WriteAsset("Atlas", "{type: SpriteAtlas, sprites: [{sprite: Art/UI/Icons/Coin}]}");
    // The atlas entry is found by the last part of its sprite's path, and it is the very object
    // that GetSprite gave, not a copy.
    EXPECT_THAT(assets.GetSpriteFromAtlas("Atlas", "Coin", false), AllOf(NotNull(), Eq(coin)));
    EXPECT_FALSE(assets.GetSpriteFromAtlas("Atlas", "Gem", false));
    EXPECT_FALSE(assets.GetSpriteFromAtlas("Nowhere", "Coin", false));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(EndsWith("no Sprite in atlas Atlas with name Gem"), HasSubstr("Nowhere")));
}

enum class Metal { Unknown = -1, Tin, Iron, Gold };
struct MetalDef : DefinitionAsset<Metal> {
    static void Describe(Fields<MetalDef>& fields) { fields.Add("price", &MetalDef::price); }
    int price = 0;
};
struct Metals : DataAssetDefinitions<MetalDef, Metal> {
    std::string Path() const override { return "Metals/"; }
};

TEST_F(AssetManagerTest, ADefinitionTableLoadsWhatThereIsOnceInjected) {
    The<TypeRegistry>().Add<MetalDef>();
    WriteAsset("Metals/Tin", "{type: MetalDef, price: 1}");
    WriteAsset("Metals/Gold", "{type: MetalDef, price: 9}");
    Injector injector(Marker::InjectAttribute);
    injector.MapObject<IAssetManager>(&assets);
    Metals metals;
    // Injection triggers the loading. The single miss, Iron, accounts for all three errors below,
    // so Unknown at -1 is not tried.
    injector.InjectInto(metals);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(_, _, HasSubstr("Metals.Init - Failed to load definition with id: Iron")));
    // The YAML holds nothing but a price, so the ids must be filled in while loading.
    EXPECT_THAT(metals.GetAllDefinitions(), ElementsAre(Pointee(testing::Field(&MetalDef::Id, Metal::Tin)),
                                                        Pointee(testing::Field(&MetalDef::Id, Metal::Gold))));
    EXPECT_EQ(metals.GetDefinitionById(Metal::Gold)->price, 9);
    EXPECT_FALSE(metals.GetDefinitionById(Metal::Iron));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Missing definition with id: Iron")));
}

}  // namespace
