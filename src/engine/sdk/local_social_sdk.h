#pragma once

#include <optional>

#include "engine/sdk/social_sdk.h"

namespace engine {

/// Belongs to no network, so it only records what was asked of it.
class LocalSocialSdk final : public SocialSdk {
public:
    bool IsInitialized() const override { return initialized; }
    void Initialize(Delegate<> onFinished) override;
    void ActivateApp() override { ++activations; }
    void SetDataProcessingOptions(const std::vector<std::string>& options) override { dataProcessingOptions = options; }

    int activations = 0;
    std::optional<std::vector<std::string>> dataProcessingOptions;

private:
    bool initialized = false;
};

}  // namespace engine
