/*
 * A control that turns a pointer click into an event for its listeners.
 */
#pragma once

#include "engine/ui/ui_control.h"

namespace engine {

class UiPushButton : public UiControl {
public:
    static void Describe(Fields<UiPushButton>& fields);

    void OnPointerClick(const UiPointerData&) override;

    EventSlot<> onClick;
};

}  // namespace engine
