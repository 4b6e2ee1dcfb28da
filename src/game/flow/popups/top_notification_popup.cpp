/*
 * Shows one line of text, waits, then sinks and fades it away before closing. SetInitData must
 * come before Init, which reads the text and the waiting time from that data and starts the timer;
 * the timer leads to Disappear, and the end of the animation to Close.
 */
#include "game/flow/popups/top_notification_popup.h"

#include "engine/assets/fields.h"
#include "engine/tween/tween_library.h"
#include "tarnvel/routines/coroutine_extensions.h"
#include "tarnvel/routines/coroutine_manager.h"

using namespace engine;

namespace {

constexpr Vec2 kSinkOffset{0, -40};
constexpr float kDisappearSeconds = 1;

/// The default for what is absent or of another type.
template <class V>
V ValueOf(const PopupInitData* data, const char* key) {
    // Missing data and a missing key both give an empty any, whose type is void and so matches no
    // V asked for here.
    const std::any value = data ? data->GetData(key) : std::any();
    // The type must match exactly, with no conversion: a double 2.0 under the time key gives 0,
    // not 2.
    return value.type() == typeid(V) ? std::any_cast<V>(value) : V();
}

}  // namespace

void TopNotificationPopupView::Describe(Fields<TopNotificationPopupView>& fields) {
    fields.Add("NotificationText", &TopNotificationPopupView::NotificationText).Required();
    fields.Add("CanvasGroup", &TopNotificationPopupView::CanvasGroup).Required();
    fields.Add("rectTransform", &TopNotificationPopupView::rectTransform).Required();
}

void TopNotificationPopupView::DissapearingAnimation(Delegate<> onAnimationEnd) {
    // Move and fade run together for one second. The target is relative to the current place, so a
    // view at y 100 ends at y 60.
    TweenLibrary::Sequence(*this)
        .Eased(Ease::InSine)
        .Append(TweenLibrary::MoveAnchored(*rectTransform, rectTransform->AnchoredPosition() + kSinkOffset,
                                           kDisappearSeconds))
        .Join(TweenLibrary::Fade(*CanvasGroup, 0, kDisappearSeconds))
        .AppendCall(std::move(onAnimationEnd))
        .Start();
}

void TopNotificationPopupMediator::SetInitData(const std::shared_ptr<Tarnvel::ViewInitData>& data) {
    // Data of another type becomes null, which Init treats as an empty text and a wait of zero.
    _popupInitData = std::dynamic_pointer_cast<PopupInitData>(data);
}

void TopNotificationPopupMediator::Init() {
    PopupMediator::Init();
    if (View) View->NotificationText->SetText(ValueOf<std::string>(_popupInitData.get(), kTextKey));
    Tarnvel::CoroutineManager::Instance()->RunCoroutine(Tarnvel::CoroutineExtensions::WaitForTimeAndDoAction(
        ValueOf<float>(_popupInitData.get(), kTimeKey), {this, &TopNotificationPopupMediator::Disappear}));
}

void TopNotificationPopupMediator::Disappear() {
    // The view may have gone during the wait; there is then nothing to animate, so it closes
    // directly.
    if (!View) return Close();
    View->DissapearingAnimation({this, &TopNotificationPopupMediator::Close});
}
