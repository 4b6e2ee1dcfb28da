/*
 * Edits a text with the typed input while its object has the pointer router's focus. OnFrame
 * applies the input to a copy, and SetText stores, shows and announces the result once, if it
 * differs. ShowText keeps the label, placeholder and caret in step with the text and the focus.
 */
#include "engine/ui/ui_text_input.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_pointer_router.h"

namespace engine {
namespace {

// Removes a whole UTF-8 character: first the continuation bytes, which have the form 10xxxxxx,
// then the lead byte. For C3 A9 the loop drops A9 and the last line C3. An empty text stays empty.
void DropLastCharacter(std::string& text) {
    while (!text.empty() && (text.back() & 0xc0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void UiTextInput::Describe(Fields<UiTextInput>& fields) {
    fields.Include<UiControl>();
    fields.Add("text", &UiTextInput::text);
    fields.Add("label", &UiTextInput::label).Required();
    fields.Add("placeholder", &UiTextInput::placeholder);
    fields.Add("caret", &UiTextInput::caret);
    fields.Add("onValueChanged", &UiTextInput::onValueChanged);
}

void UiTextInput::SetText(const std::string& newText) {
    if (text == newText) return;
    text = newText;
    ShowText();
    onValueChanged.Invoke(newText);
}

bool UiTextInput::IsEditing() const {
    return IsInteractable() && The<UiPointerRouter>().Focus() == &Object();
}

void UiTextInput::OnActivate() {
    UiControl::OnActivate();
    // Typed markup is to appear as it was typed.
    label->SetRichText(false);
    ShowText();
}

void UiTextInput::OnFrame() {
    if (const std::string& typed = The<InputState>().TypedText(); IsEditing() && !typed.empty()) {
        const std::size_t enter = typed.find('\n');
        std::string edited = text;
        // Without a line break `enter` is npos and all the bytes are taken; with one, the rest is
        // dropped.
        for (const char byte : typed.substr(0, enter))
            byte == '\b' ? DropLastCharacter(edited) : edited.push_back(byte);
        // Comes before SetText, so that ShowText already sees the editing ended and hides the
        // caret.
        if (enter != std::string::npos) The<UiPointerRouter>().ClearFocus();
        SetText(edited);
    }
    // The focus can change while the text does not, so the caret is checked every frame.
    if (caret && caret->IsActiveSelf() != IsEditing()) ShowText();
}

void UiTextInput::ShowText() {
    label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty());
    if (!caret) return;
    caret->SetActive(IsEditing());
    caret->SetLocalPosition(Vec2(label->EndOfText().x, caret->LocalPosition().y));
}

}  // namespace engine
