/*
 * Declares the caching asset manager, whose typed getters share one map from path to asset. An
 * entry stays until Destroy empties the map, and nothing is evicted before that.
 */
#pragma once

#include <map>

#include "tarnvel/assets/i_asset_manager.h"

namespace Tarnvel {

class AssetManager : public engine::Tracked, public IAssetManager {
public:
    void PreloadAsset(const std::string& path) final;
    bool IsAssetPreloaded(const std::string& path) const final { return cachedObjects.contains(path); }
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& path, bool saveToCache) override;
    std::shared_ptr<engine::Sprite> GetSpriteFromAtlas(const std::string& path, const std::string& sprite,
                                                       bool saveToCache) final;
    std::shared_ptr<engine::Texture> GetTexture(const std::string& path, bool saveToCache) final;
    // Assets that callers still hold stay alive through their shared pointers.
    void Destroy() final { cachedObjects.clear(); }

private:
    engine::SceneObject* CopyTemplate(const std::string& path, bool saveToCache) final;
    std::shared_ptr<engine::Asset> CopyAsset(const std::string& path, engine::AssetType type, bool saveToCache) final;

    std::shared_ptr<engine::Asset> TryGetFromCache(const std::string& path, engine::AssetType type, bool saveToCache);
    template <class T>
    std::shared_ptr<T> TryGetFromCache(const std::string& path, bool saveToCache) {
        // The static cast is valid because the untyped overload returns either a matching asset or
        // null.
        return std::static_pointer_cast<T>(TryGetFromCache(path, engine::AssetType::Of<T>(), saveToCache));
    }

    // A null value marks a path that was tried and held nothing. The key has no type, so a path
    // has one entry.
    std::map<std::string, std::shared_ptr<engine::Asset>> cachedObjects;
};

}  // namespace Tarnvel
