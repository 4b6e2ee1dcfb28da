#pragma once

#include <string>
#include <vector>

#include "engine/core/delegate.h"

namespace engine {

/// A social network's kit, which the game only starts. Reached as `The<SocialSdk>()`.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// `onFinished` runs on the main thread on a later frame, whether it worked or not.
    virtual void Initialize(Delegate<> onFinished) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
};

}  // namespace engine
