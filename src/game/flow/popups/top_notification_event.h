#pragma once

#include <string>

#include "tarnvel/events/abstract_event.h"

/// Asks for a line of text at the top of the screen.
struct TopNotificationEvent final : Tarnvel::AbstractEvent {
    TopNotificationEvent(std::string text, float seconds) : NotificationText(std::move(text)), Time(seconds) {}

    /// May carry rich-text tags.
    std::string NotificationText;
    /// Real seconds until it starts to fade.
    float Time;
};
