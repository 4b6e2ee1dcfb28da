#include "tarnvel/routines/action_updater.h"

#include "engine/core/log_sink.h"
#include "engine/core/type_name.h"

namespace Tarnvel {

using engine::FullTypeName;
using engine::LogSink;

void ActionUpdater::EveryNthFrame(int n, Action action) {
    if (n == 0) return LogSink::Error("ActionUpdater.EveryNthFrame: FrameSampling must not be 0");
    toAddActions.push_back({std::move(action), n});
}

void ActionUpdater::RemoveFrameAction(Action action) {
    Erase(toAddActions, action);
    toRemoveActions.push_back(std::move(action));
}

void ActionUpdater::Update() {
    for (const Action& action : toRemoveActions) Erase(frameActions, action);
    toRemoveActions.clear();
    frameActions.insert(frameActions.end(), toAddActions.begin(), toAddActions.end());
    toAddActions.clear();

    ++frameCounter;
    for (FrameAction& entry : frameActions) {
        if (frameCounter % entry.FrameSampling == 0) entry.Run();
    }

    if (!std::exchange(reset, false)) return;
    frameActions.clear();
    toAddActions.clear();
    toRemoveActions.clear();
}

void ActionUpdater::Erase(std::vector<FrameAction>& entries, const Action& action) {
    std::erase_if(entries, [&](const FrameAction& entry) { return entry.Action == action; });
}

void ActionUpdater::FrameAction::Run() {
    try {
        Action();
    } catch (const std::exception& failure) {
        if (ReportedException == failure.what()) return;
        ReportedException = failure.what();
        LogSink::Error(R"(<color="aqua">{}.Update : Error when invoking action on update() - {}: {}</color>)",
                       FullTypeName<ActionUpdater>(), FullTypeName(typeid(failure)), failure.what());
    }
}

}  // namespace Tarnvel
