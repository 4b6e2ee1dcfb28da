#pragma once

#include "engine/ui/ui_element.h"

/// In every frame, sets its size delta to the width of its widest active child and the height of its tallest.
class CustomContentSizeFitter final : public engine::UiElement {
public:
    void AdjustSize();

private:
    void OnFrame() override { AdjustSize(); }
};
