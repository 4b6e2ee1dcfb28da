#pragma once

#include "engine/ui/text_label.h"
#include "engine/ui/ui_layout_element.h"

namespace Tarnvel::UIExtenstions {

class TableCell final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<TableCell>& fields);

    void SetText(std::string_view text) { _cellText->SetText(text); }
    void SetTextColor(engine::Color color) { _cellText->SetColor(color); }
    void SetFontStyle(engine::FontStyle fontStyle) { _cellText->SetFontStyle(fontStyle); }
    /// Its share of the row's spare width. Does nothing without a layout element.
    void SetFlexibleWidth(int width);

private:
    engine::Ref<engine::TextLabel> _cellText;
    engine::Ref<engine::UiLayoutElement> _layoutElement;
};

}  // namespace Tarnvel::UIExtenstions
