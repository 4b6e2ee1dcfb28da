#pragma once

#include "engine/ui/text_label.h"
#include "engine/ui/ui_control.h"

namespace engine {

/// One line that the player types at the end of, from a press on it until Enter or a press elsewhere.
class UiTextInput final : public UiControl {
public:
    static void Describe(Fields<UiTextInput>& fields);

    const std::string& Text() const { return text; }
    /// A change is announced.
    void SetText(const std::string& newText);
    bool IsEditing() const;

    /// After every edit.
    EventSlot<const std::string&> onValueChanged;

private:
    void OnActivate() override;
    void OnFrame() override;
    void ShowText();

    std::string text;
    Ref<TextLabel> label;
    /// Active while there is no text.
    Ref<SceneObject> placeholder;
    /// A child of the label, which follows the end of the text and is active while editing.
    Ref<SceneObject> caret;
};

}  // namespace engine
