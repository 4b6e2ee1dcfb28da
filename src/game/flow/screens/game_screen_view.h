/*
 * Holds the widgets and colours of the in-level display as plain public members, with no behaviour
 * of its own. GameScreenMediator is built on this view, and Describe lists the members for the
 * engine's field table.
 */
#pragma once

#include "engine/ui/text_label.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_push_button.h"
#include "tarnvel/ui/view.h"

class GameScreenView final : public Tarnvel::View {
public:
    static void Describe(engine::Fields<GameScreenView>& fields);

    engine::Ref<engine::UiPushButton> PauseButton, JumpButton, ModeButton, SkinsButton, SkipButton;
    engine::Ref<engine::UiImage> CharacterModeImage, HealthSliderFill, CurrentSkinImage;
    engine::Ref<engine::TextLabel> ModeText, VoruzAvailableCountText;
    engine::Color NormalCharacterColor, StickyCharacterColor, SlipperyCharacterColor;
    engine::Ref<engine::SceneObject> VoruzAvailableIndicator, JoystickTutorial, StickyTutorial, SlipperyTutorial;
};
