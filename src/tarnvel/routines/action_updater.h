#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/delegate.h"

namespace Tarnvel {

/// Actions that run on every call of Update, or on every n-th. Additions and removals take effect with the next
/// call. An action's failure is logged unless it repeats that action's last one.
class ActionUpdater {
public:
    using Action = engine::Delegate<>;

    void EveryFrame(Action action) { EveryNthFrame(1, std::move(action)); }
    /// Calls are counted from this updater's first. An n of 0 is refused.
    void EveryNthFrame(int n, Action action);
    /// Removes every registration of an equal action.
    void RemoveFrameAction(Action action);
    /// Everything is dropped at the end of the next Update.
    void Reset() { reset = true; }
    void Update();

private:
    struct FrameAction {
        void Run();

        engine::Delegate<> Action;
        int FrameSampling = 1;
        std::optional<std::string> ReportedException;
    };

    static void Erase(std::vector<FrameAction>& entries, const Action& action);

    std::vector<FrameAction> frameActions;
    std::vector<FrameAction> toAddActions;
    std::vector<Action> toRemoveActions;
    std::int64_t frameCounter = 0;
    bool reset = false;
};

}  // namespace Tarnvel
