/*
 * Plays a list of messages in a popup like a typewriter. ShowDialog stores the messages and
 * connects the buttons, and StartTyping runs one TypeMessage routine for the current index. That
 * routine, or a tap, calls ShowNextMessage, which completes the message, starts the next or closes
 * the dialog, depending on _isTyping and the index. Start and close are announced through slots
 * shared by all these popups, so listeners need no instance.
 */
#include "game/flow/dialog/dialog_popup.h"

#include "engine/assets/fields.h"
#include "engine/tween/tween_library.h"
#include "tarnvel/routines/coroutine_extensions.h"
#include "tarnvel/routines/coroutine_manager.h"

using Tarnvel::CoroutineManager;

namespace {

constexpr float kSecondsPerCharacter = 0.05f;
constexpr float kReadingSeconds = 4;
constexpr float kFadeSeconds = 0.3f;

struct DialogSignals {
    engine::EventSlot<> start, close;
};

/// Where the UTF-8 character that starts at `at` ends.
std::size_t EndOfCharacter(const std::string& text, std::size_t at) {
    // The later bytes of a UTF-8 character have the form 10xxxxxx, so the mask leaves 0x80 for
    // them alone.
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    // The first byte is stepped over unchecked, so the result is always past `at` and the typing
    // loop ends. For a two-byte character at 0 the result is 2.
    do {
        ++at;
    } while (at < text.size() && continues(text[at]));
    return at;
}

}  // namespace

void DialogPopupView::Describe(engine::Fields<DialogPopupView>& fields) {
    fields.Add("CanvasGroup", &DialogPopupView::CanvasGroup).Required();
    fields.Add("CloseDialogButton", &DialogPopupView::CloseDialogButton).Required();
    fields.Add("SkipDialogButton", &DialogPopupView::SkipDialogButton).Required();
    fields.Add("SpeechButton", &DialogPopupView::SpeechButton).Required();
    fields.Add("NameText", &DialogPopupView::NameText).Required();
    fields.Add("MessageText", &DialogPopupView::MessageText).Required();
    fields.Add("DialogCharacterImage", &DialogPopupView::DialogCharacterImage).Required();
}

engine::EventSlot<>& DialogPopupMediator::OnDialogStart() {
    return engine::The<DialogSignals>().start;
}

engine::EventSlot<>& DialogPopupMediator::OnDialogClose() {
    return engine::The<DialogSignals>().close;
}

void DialogPopupMediator::ShowDialog(const DialogCharacterDef& dialogDef, std::vector<std::string> messages) {
    // StartTyping reads the message at index 0, so an empty list must not get past here.
    if (messages.empty() || !View) return Close();
    Show();
    _currentMessages = std::move(messages);
    _currentMessageIndex = 0;
    View->NameText->SetText(dialogDef.CharacterName());
    View->DialogCharacterImage->SetSprite(dialogDef.CharacterIcon());
    View->SkipDialogButton->onClick.AddListener(this, &DialogPopupMediator::ShowNextMessage);
    View->SpeechButton->onClick.AddListener(this, &DialogPopupMediator::ShowNextMessage);
    View->CloseDialogButton->onClick.AddListener(this, &DialogPopupMediator::CloseDialog);
    StartTyping();
    OnDialogStart().Invoke();
}

engine::FrameRoutine DialogPopupMediator::TypeMessage(std::string message) {
    // The routine runs on the manager, which outlasts the scene and so this popup.
    const engine::Ref<DialogPopupView> view = View;
    _isTyping = true;
    view->MessageText->SetText("");
    for (std::size_t typed = 0; typed < message.size();) {
        // Only whole characters are added, as a prefix cut inside one would not be valid UTF-8.
        typed = EndOfCharacter(message, typed);
        view->MessageText->SetText(std::string_view(message).substr(0, typed));
        co_await engine::Seconds(kSecondsPerCharacter);
        // The popup may have gone during the wait, so the view is checked before anything of the
        // popup is used again.
        if (!view) co_return;
    }
    // Cleared before the reading pause, so that a tap during it, like the call at the end, moves
    // on instead of completing the message.
    _isTyping = false;
    co_await engine::Seconds(kReadingSeconds);
    if (view) ShowNextMessage();
}

void DialogPopupMediator::StartTyping() {
    StopTyping();
    // The text is passed by value, so the routine has its own copy for as long as it runs.
    _typingCoroutine = CoroutineManager::Instance()->RunCoroutine(TypeMessage(_currentMessages[_currentMessageIndex]));
}

void DialogPopupMediator::StopTyping() {
    Tarnvel::CoroutineExtensions::Stop(_typingCoroutine);
}

void DialogPopupMediator::ShowNextMessage() {
    if (_isTyping) return CompleteCurrentMessage();
    // With three messages, index 2 becomes 3, which is past the end, and the dialog closes.
    ++_currentMessageIndex < _currentMessages.size() ? StartTyping() : CloseDialog();
}

void DialogPopupMediator::CompleteCurrentMessage() {
    if (!_isTyping) return;
    // A routine left running would replace the full text with its next prefix. Stopping it also
    // drops the reading pause, so a completed message stays until the next tap.
    StopTyping();
    View->MessageText->SetText(_currentMessages[_currentMessageIndex]);
    _isTyping = false;
}

void DialogPopupMediator::CloseDialog() {
    View->SkipDialogButton->onClick.RemoveListener(this, &DialogPopupMediator::ShowNextMessage);
    View->SpeechButton->onClick.RemoveListener(this, &DialogPopupMediator::ShowNextMessage);
    engine::TweenLibrary::Fade(*View->CanvasGroup, 0, kFadeSeconds).Start();
    // The wait is as long as the fade, so the popup closes once it has faded out.
    CoroutineManager::Instance()->RunCoroutine(
        Tarnvel::CoroutineExtensions::WaitForTimeAndDoAction(kFadeSeconds, {this, [this] { Close(); }}));
}

void DialogPopupMediator::Close() {
    PopupMediator::Close();
    StopTyping();
    OnDialogClose().Invoke();
}

void DialogPopupMediator::Destroy() {
    PopupMediator::Destroy();
    StopTyping();
    OnDialogClose().Invoke();
}
