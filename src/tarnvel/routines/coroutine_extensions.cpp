#include "tarnvel/routines/coroutine_extensions.h"

#include "engine/core/clock.h"
#include "engine/core/runtime.h"

namespace Tarnvel::CoroutineExtensions {

using namespace engine;

FrameRoutine WaitForTimeAndDoAction(float time, Delegate<> action) {
    co_await RealSeconds(time);
    action();
}

FrameRoutine WaitForTheNextFrameAndDo(Delegate<> action) {
    co_await EndOfFrame();
    action();
}

FrameRoutine DoActionEveryFrameForDuration(float duration, Delegate<> action) {
    const Clock& clock = The<Clock>();
    const double start = clock.Time();
    while (duration > static_cast<float>(clock.Time() - start)) {
        action();
        co_await NextFrame();
    }
}

}  // namespace Tarnvel::CoroutineExtensions
