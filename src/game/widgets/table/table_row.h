/*
 * A row component that hands out the parent for its cells and shows or hides its decorations.
 */
#pragma once

#include "engine/ui/ui_rect.h"

namespace Tarnvel::UIExtenstions {

/// The highlighter and the divider are optional.
class TableRow final : public engine::SceneComponent {
public:
    static void Describe(engine::Fields<TableRow>& fields);

    // Dereferences without a check, which relies on CellParent being declared as required.
    engine::UiRect& GetCellParent() const { return *CellParent; }
    void EnableHighlight(bool enable);
    void EnableDivider(bool enable);

private:
    engine::Ref<engine::UiRect> CellParent;
    engine::Ref<engine::SceneObject> Highlighter;
    engine::Ref<engine::SceneObject> Divider;
};

}  // namespace Tarnvel::UIExtenstions
