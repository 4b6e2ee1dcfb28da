/*
 * Ties the members of GameScreenView to text names in the engine's field table. Buttons, images,
 * labels and scene objects are marked Required, while the three character colours are not. Each
 * name spells its member exactly, but the two are separate: renaming a member leaves its string as
 * it was, and a new member stays out of the table until it gets a line here.
 */
#include "game/flow/screens/game_screen_view.h"

#include "engine/assets/fields.h"

void GameScreenView::Describe(engine::Fields<GameScreenView>& fields) {
    fields.Add("PauseButton", &GameScreenView::PauseButton).Required();
    fields.Add("JumpButton", &GameScreenView::JumpButton).Required();
    fields.Add("ModeButton", &GameScreenView::ModeButton).Required();
    fields.Add("SkinsButton", &GameScreenView::SkinsButton).Required();
    fields.Add("SkipButton", &GameScreenView::SkipButton).Required();
    fields.Add("CharacterModeImage", &GameScreenView::CharacterModeImage).Required();
    fields.Add("HealthSliderFill", &GameScreenView::HealthSliderFill).Required();
    fields.Add("CurrentSkinImage", &GameScreenView::CurrentSkinImage).Required();
    fields.Add("ModeText", &GameScreenView::ModeText).Required();
    fields.Add("VoruzAvailableCountText", &GameScreenView::VoruzAvailableCountText).Required();
    fields.Add("NormalCharacterColor", &GameScreenView::NormalCharacterColor);
    fields.Add("StickyCharacterColor", &GameScreenView::StickyCharacterColor);
    fields.Add("SlipperyCharacterColor", &GameScreenView::SlipperyCharacterColor);
    fields.Add("VoruzAvailableIndicator", &GameScreenView::VoruzAvailableIndicator).Required();
    fields.Add("JoystickTutorial", &GameScreenView::JoystickTutorial).Required();
    fields.Add("StickyTutorial", &GameScreenView::StickyTutorial).Required();
    fields.Add("SlipperyTutorial", &GameScreenView::SlipperyTutorial).Required();
}
