#pragma once

#include "engine/ui/text_label.h"
#include "engine/ui/ui_alpha_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_push_button.h"
#include "game/world/story/dialog_character_def.h"
#include "tarnvel/ui/popups/popup_mediator.h"

class DialogPopupView final : public Tarnvel::View {
public:
    static void Describe(engine::Fields<DialogPopupView>& fields);

    engine::Ref<engine::UiAlphaGroup> CanvasGroup;
    engine::Ref<engine::UiPushButton> CloseDialogButton, SkipDialogButton, SpeechButton;
    engine::Ref<engine::TextLabel> NameText, MessageText;
    engine::Ref<engine::UiImage> DialogCharacterImage;
};

/// Types a speaker's messages one character at a time, moving on by itself or at a tap.
class DialogPopupMediator final : public Tarnvel::PopupMediator<DialogPopupView> {
public:
    static engine::EventSlot<>& OnDialogStart();
    /// Raised by both Destroy and Close, so twice for a normal close.
    static engine::EventSlot<>& OnDialogClose();

    /// Without messages, it closes at once and never starts.
    void ShowDialog(const DialogCharacterDef& dialogDef, std::vector<std::string> messages);

    void Destroy() override;
    void Close() override;

private:
    engine::FrameRoutine TypeMessage(std::string message);
    void StartTyping();
    void StopTyping();
    void ShowNextMessage();
    void CompleteCurrentMessage();
    void CloseDialog();

    engine::RoutineHandle _typingCoroutine;
    std::vector<std::string> _currentMessages;
    std::size_t _currentMessageIndex = 0;
    bool _isTyping = false;
};
