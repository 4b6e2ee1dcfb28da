/*
 * Answers what the UI shows and what a press can reach, by combining the drawing-order list of
 * UiSystem with the press test of UiPointerRouter. The button query takes its texts from the label
 * query.
 */
#include "engine/ui/ui_queries.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_pointer_router.h"
#include "engine/ui/ui_system.h"

namespace engine {

bool IsOverUi(Vec2 screenPoint) {
    return The<UiSystem>().GraphicAt(screenPoint) != nullptr;
}

std::vector<ReachableButton> ReachableButtons() {
    const std::vector<TextLabel*> labels = VisibleLabels();
    std::vector<ReachableButton> buttons;
    for (const UiRect* rect : The<Scene>().FindAll<UiRect>()) {
        SceneObject& object = rect->Object();
        const auto* button = object.GetComponent<IUiButton>();
        // Only the centre is tested, so a button that is covered there is left out even if its
        // edges show.
        if (!button || UiPointerRouter::PressTargetAt(rect->ScreenBounds().Center()) != &object) continue;
        // The labels are in drawing order, so the first one drawn within the button wins; without
        // one the text is empty.
        const auto label = std::ranges::find_if(labels, [&](TextLabel* l) { return l->Object().IsWithin(object); });
        buttons.push_back(
            {&object, label == labels.end() ? "" : (*label)->Text(), rect->ScreenBounds(), button->IsInteractable()});
    }
    return buttons;
}

std::vector<TextLabel*> VisibleLabels() {
    std::vector<TextLabel*> labels;
    for (UiGraphic* graphic : The<UiSystem>().VisibleGraphics()) {
        auto* label = dynamic_cast<TextLabel*>(graphic);
        if (label && !label->Text().empty()) labels.push_back(label);
    }
    return labels;
}

}  // namespace engine
