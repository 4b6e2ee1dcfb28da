#pragma once

#include <string>

#include "engine/core/event_slot.h"
#include "engine/scene/scene_component.h"

namespace engine {

class TextLabel;
class UiImage;

/// The root of one of LocalAdSdk's full-screen ads. It counts down, and may be closed at any time.
class HouseAd final : public SceneComponent {
public:
    static void Describe(Fields<HouseAd>& fields);

    /// Suspends the game until Close. `onClosed` is told whether the countdown had finished.
    void Play(Delegate<bool> onClosed);
    void Close();

private:
    void Advance(float elapsed);

    /// Real seconds.
    float duration = 0;
    /// Shows the whole seconds left.
    Ref<TextLabel> countdown;
    /// Fills as the time passes.
    Ref<UiImage> progress;
    EventSlot<> onWatched;

    double timeShown = 0;
    bool watched = false;
    Delegate<bool> closed;
};

}  // namespace engine
