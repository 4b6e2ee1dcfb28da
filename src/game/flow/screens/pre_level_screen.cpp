/*
 * Writes the chapter and level number on the title card, from data handed over beforehand.
 */
#include "game/flow/screens/pre_level_screen.h"

#include "engine/assets/fields.h"

void PreLevelScreenView::Describe(engine::Fields<PreLevelScreenView>& fields) {
    fields.Add("LevelLabelText", &PreLevelScreenView::LevelLabelText).Required();
}

void PreLevelScreenMediator::SetInitData(const std::shared_ptr<Tarnvel::ViewInitData>& data) {
    // Data of another type, or null, is ignored, and the earlier values stay.
    if (const auto given = std::dynamic_pointer_cast<InitData>(data)) _initData = *given;
}

void PreLevelScreenMediator::Show() {
    Mediator::Show();
    // Chapter "2" and number "5" give "LEVEL 2-5".
    if (View) View->LevelLabelText->SetText("LEVEL " + _initData.Chapter + "-" + _initData.LevelNumber);
}
