#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

/// Gives its rectangle the size that the label or group on its object prefers.
class UiSizeFitter final : public UiElement {
public:
    static void Describe(Fields<UiSizeFitter>& fields);

    void Fit(int axis);

private:
    bool fitWidth = false;
    bool fitHeight = false;
};

}  // namespace engine
