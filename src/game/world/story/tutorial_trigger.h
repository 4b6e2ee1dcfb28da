#pragma once

#include "game/world/on_trigger_2d_listener.h"

/// Announces a hint's name the first time the slime enters it.
class TutorialTrigger final : public OnTrigger2DListener {
public:
    static void Describe(engine::Fields<TutorialTrigger>& fields);
    static engine::EventSlot<const std::string&>& OnTriggerTutorial();

    std::string TutorialName;

private:
    void OnTrigger() override;

    bool _isTriggered = false;
};
