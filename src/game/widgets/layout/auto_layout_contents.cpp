/*
 * Flow places the child rectangles from left to right and wraps them into rows, working from the
 * parent's centre. It runs for the component's own children on activation and, if ConstantlyUpdate
 * is set, again about once a second. The asynchronous variant posts the same work to the task
 * scheduler and reports through a future.
 */
#include "game/widgets/layout/auto_layout_contents.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/task_scheduler.h"
#include "game/widgets/layout/child_rects.h"
#include "game/widgets/layout/ui_position_helper.h"

using namespace engine;

namespace {
constexpr double kRepeatSeconds = 1;
}

void AutoLayoutContents::Describe(Fields<AutoLayoutContents>& fields) {
    fields.Add("PaddingLeft", &AutoLayoutContents::PaddingLeft);
    fields.Add("PaddingRight", &AutoLayoutContents::PaddingRight);
    fields.Add("PaddingTop", &AutoLayoutContents::PaddingTop);
    fields.Add("SpacingHorizontal", &AutoLayoutContents::SpacingHorizontal);
    fields.Add("SpacingVertical", &AutoLayoutContents::SpacingVertical);
    fields.Add("ConstantlyUpdate", &AutoLayoutContents::ConstantlyUpdate);
}

std::future<bool> AutoLayoutContents::LayoutChildrenObjectsAsync(SceneObject* parent) {
    // The task runs later, so it holds references that can be tested: it yields false if this
    // component has gone, and falls back to its own object if the target is empty.
    const auto layOut = [self = Ref<AutoLayoutContents>(this), target = Ref<SceneObject>(parent)] {
        if (!self) return false;
        self->Flow(target ? *target : self->Object());
        return true;
    };
    // A packaged_task can't be copied; sharing it lets the posted lambda be copied.
    const auto task = std::make_shared<std::packaged_task<bool()>>(layOut);
    The<TaskScheduler>().Post([task] { (*task)(); });
    return task->get_future();
}

void AutoLayoutContents::OnActivate() {
    UiElement::OnActivate();
    LayoutChildrenObjects(&Object());
}

void AutoLayoutContents::OnFrame() {
    const double now = The<Clock>().Time();
    if (!ConstantlyUpdate || now <= lastUpdateTime + kRepeatSeconds) return;
    LayoutChildrenObjects(&Object());
    lastUpdateTime = now;
}

void AutoLayoutContents::Flow(const SceneObject& parent) {
    const Vec2 halfRoom = Ref<UiRect>(parent.GetComponent<UiRect>())->Size() / 2.0f;
    Vec2 center(0), previous(0);
    Rows = 0;
    ForEachChildRect(parent, [&](UiRect& child) {
        const Vec2 size = child.Size();
        center.x += previous.x / 2 + size.x / 2 + SpacingHorizontal;
        // In a room 200 wide, with children 60 wide and no padding or spacing, the centres are
        // -70, -10 and 50; the fourth would end at 140, past 100, and wraps.
        if (Rows == 0 || center.x + size.x / 2 + PaddingRight > halfRoom.x) {
            center.x = size.x / 2 - halfRoom.x + PaddingLeft;
            // The first row hangs from the top edge; a later one steps down by the height of the
            // child placed last.
            center.y = Rows == 0 ? halfRoom.y - size.y / 2 - PaddingTop : center.y - previous.y - SpacingVertical;
            ++Rows;
        }
        UIPositionHelper::SetAbsoluteAnchoredCenterPosition(child, center);
        previous = size;
    });
}
