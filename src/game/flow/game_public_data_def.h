/*
 * Declares a data asset that holds two store links as plain strings, described as fields.
 */
#pragma once

#include "engine/assets/asset.h"

/// The game's store pages.
class GamePublicDataDef final : public engine::DataAsset {
public:
    static void Describe(engine::Fields<GamePublicDataDef>& fields);

    const std::string& APP_LINK() const { return APP_ANDROID_LINK; }

    std::string APP_ANDROID_LINK;
    std::string APP_IOS_LINK;
};
