#pragma once

#include "engine/ui/text_label.h"
#include "engine/ui/ui_push_button.h"
#include "tarnvel/ui/view.h"

/// A chapter's header on the level map.
class ChapterPopupItem final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<ChapterPopupItem>& fields);

    void SetData(const std::string& chapterName) { _chapterLabel->SetText(chapterName); }

private:
    engine::Ref<engine::TextLabel> _chapterLabel;
};

/// A chapter's row, under whose object its level buttons go.
class LevelsListItem final : public engine::SceneComponent {};

/// One level's button.
class LevelPopupItem final : public Tarnvel::View {
public:
    static void Describe(engine::Fields<LevelPopupItem>& fields);

    void SetData(const std::string& levelNumber, const std::string& secretsText);
    void AddClickListener(engine::Delegate<> action) { _openLevelButton->onClick.AddListener(std::move(action)); }
    /// Shows it as locked.
    void Disactivate();

private:
    engine::Ref<engine::TextLabel> _levelNumberText, _secretsText;
    engine::Ref<engine::UiPushButton> _openLevelButton;
    engine::Ref<engine::SceneObject> _secretsBackround;
};
