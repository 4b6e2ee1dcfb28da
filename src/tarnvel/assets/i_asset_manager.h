#pragma once

#include "engine/assets/references.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace Tarnvel {

/// Loads resources by path. With `saveToCache`, what was found there (or that nothing was) is remembered.
/// Whatever is missing or of another type is logged, and gives none.
class IAssetManager {
public:
    virtual ~IAssetManager() = default;

    virtual void PreloadAsset(const std::string& path) = 0;
    /// Also true for a path at which nothing was found.
    virtual bool IsAssetPreloaded(const std::string& path) const = 0;

    /// A live copy of a template, without a parent.
    template <std::same_as<engine::SceneObject> T>
    T* GetAsset(const std::string& path, bool saveToCache) {
        return CopyTemplate(path, saveToCache);
    }
    /// A copy of a data asset.
    template <std::derived_from<engine::Asset> T>
    std::shared_ptr<T> GetAsset(const std::string& path, bool saveToCache) {
        return std::static_pointer_cast<T>(CopyAsset(path, engine::AssetType::Of<T>(), saveToCache));
    }

    // These give the loaded asset itself.
    virtual std::shared_ptr<engine::Sprite> GetSprite(const std::string& path, bool saveToCache) = 0;
    virtual std::shared_ptr<engine::Sprite> GetSpriteFromAtlas(const std::string& path, const std::string& sprite,
                                                               bool saveToCache) = 0;
    virtual std::shared_ptr<engine::Texture> GetTexture(const std::string& path, bool saveToCache) = 0;

    /// Releases the cache.
    virtual void Destroy() = 0;

protected:
    virtual engine::SceneObject* CopyTemplate(const std::string& path, bool saveToCache) = 0;
    virtual std::shared_ptr<engine::Asset> CopyAsset(const std::string& path, engine::AssetType type,
                                                     bool saveToCache) = 0;
};

}  // namespace Tarnvel
