#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

/// Fades the graphics on and below its object. They take presses even at alpha 0.
class UiAlphaGroup final : public UiElement {
public:
    static void Describe(Fields<UiAlphaGroup>& fields);

    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = Clamp01(newAlpha); }

private:
    float alpha = 1;
};

}  // namespace engine
