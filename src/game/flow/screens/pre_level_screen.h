/*
 * Declares the title card's view, with its one label, and the mediator that fills it. SetInitData
 * stores a copy of the chapter and number, and Show writes them, so the data has to arrive before
 * Show.
 */
#pragma once

#include "engine/ui/text_label.h"
#include "tarnvel/ui/mediator.h"

class PreLevelScreenView final : public Tarnvel::View {
public:
    static void Describe(engine::Fields<PreLevelScreenView>& fields);

    engine::Ref<engine::TextLabel> LevelLabelText;
};

/// The title card before a level.
class PreLevelScreenMediator final : public Tarnvel::Mediator<PreLevelScreenView> {
public:
    struct InitData final : Tarnvel::ViewInitData {
        InitData() = default;
        InitData(std::string chapter, std::string levelNumber)
            : Chapter(std::move(chapter)), LevelNumber(std::move(levelNumber)) {}

        std::string Chapter;
        std::string LevelNumber;
    };

    void SetInitData(const std::shared_ptr<Tarnvel::ViewInitData>& data) override;
    void Show() override;

private:
    // Both strings are empty until SetInitData gets a matching object.
    InitData _initData;
};
