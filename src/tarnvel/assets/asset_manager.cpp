/*
 * Fetches assets through one cache keyed by path, falling back to the resource store. Typed
 * requests pass through TryGetFromCache, which checks the type and logs a failure. Sprites and
 * textures are handed out as they are, while templates and data assets are copied first.
 */
#include "tarnvel/assets/asset_manager.h"

#include "engine/assets/resource_store.h"
#include "engine/assets/type_registry.h"
#include "engine/core/log_sink.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_atlas.h"

namespace Tarnvel {

using namespace engine;

namespace {

// Returning nullptr_t lets the same call serve callers that return a raw pointer and those that
// return a shared one.
std::nullptr_t NothingToCopy(const std::string& path) {
    LogSink::Error("AssetManager.GetAsset: Asset in path {} does not exist !", path);
    return nullptr;
}

}  // namespace

void AssetManager::PreloadAsset(const std::string& path) {
    // Loaded without a type, so a mismatch shows only when the asset is requested.
    if (!IsAssetPreloaded(path)) cachedObjects[path] = The<ResourceStore>().Load(path);
}

std::shared_ptr<Sprite> AssetManager::GetSprite(const std::string& path, bool saveToCache) {
    return TryGetFromCache<Sprite>(path, saveToCache);
}

std::shared_ptr<Sprite> AssetManager::GetSpriteFromAtlas(const std::string& path, const std::string& sprite,
                                                         bool saveToCache) {
    // Only the atlas is cached; the sprite is looked up in it on each call.
    const auto atlas = TryGetFromCache<SpriteAtlas>(path, saveToCache);
    if (!atlas) return nullptr;
    auto found = atlas->GetSprite(sprite);
    if (!found)
        LogSink::Error("AssetManager.GetSpriteFromAtlas: There is no Sprite in atlas {} with name {}", path, sprite);
    return found;
}

std::shared_ptr<Texture> AssetManager::GetTexture(const std::string& path, bool saveToCache) {
    return TryGetFromCache<Texture>(path, saveToCache);
}

SceneObject* AssetManager::CopyTemplate(const std::string& path, bool saveToCache) {
    const auto source = TryGetFromCache<ObjectTemplate>(path, saveToCache);
    return source ? &source->Instantiate() : NothingToCopy(path);
}

std::shared_ptr<Asset> AssetManager::CopyAsset(const std::string& path, AssetType type, bool saveToCache) {
    const auto source = TryGetFromCache(path, type, saveToCache);
    if (!source) return NothingToCopy(path);
    auto copy = CopyDataAsset(*source);
    // The copy is checked as well, because GetAsset casts it to the requested type without a
    // check.
    if (type.matches(copy.get())) return copy;
    LogSink::Error("AssetManager.GetAsset: Asset in path {} is is not {} type", path, ShortTypeName(*type.type));
    return nullptr;
}

std::shared_ptr<Asset> AssetManager::TryGetFromCache(const std::string& path, AssetType type, bool saveToCache) {
    const auto cached = cachedObjects.find(path);
    auto asset = cached != cachedObjects.end() ? cached->second : The<ResourceStore>().Load(path, type);
    // An existing entry stays as it is. A failed load is stored too, so later requests for that
    // path don't reach the store again.
    if (saveToCache) cachedObjects.try_emplace(path, asset);
    // Checked on cached assets too: a texture stored under this path gives none when a sprite is
    // asked for.
    if (type.matches(asset.get())) return asset;
    LogSink::Error("AssetManager.TryGetFromCache: There is no Asset in path {} or its not of type {} ", path,
                   ShortTypeName(*type.type));
    return nullptr;
}

}  // namespace Tarnvel
