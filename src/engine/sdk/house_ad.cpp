/*
 * Runs a full-screen ad's countdown while the game is suspended: Play starts it, the application
 * drives Advance, and Close resumes the game and reports whether the countdown ran out.
 */
#include "engine/sdk/house_ad.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/host/application.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_image.h"

namespace engine {

void HouseAd::Describe(Fields<HouseAd>& fields) {
    fields.Add("duration", &HouseAd::duration).Range(0, 600);
    fields.Add("countdown", &HouseAd::countdown);
    fields.Add("progress", &HouseAd::progress);
    fields.Add("onWatched", &HouseAd::onWatched);
    fields.Action("Close", &HouseAd::Close);
}

void HouseAd::Play(Delegate<bool> onClosed) {
    closed = std::move(onClosed);
    Object().KeepAcrossScenes();
    The<Application>().Suspend({this, &HouseAd::Advance});
    Advance(0);
}

void HouseAd::Close() {
    The<Application>().Resume();
    Object().Destroy();
    std::exchange(closed, nullptr)(watched);
}

void HouseAd::Advance(float elapsed) {
    if (watched) return;
    timeShown += elapsed;
    // The slack absorbs rounding in the summed times. With a duration of 5 and 3.2 shown, about
    // 1.8 is left and the label reads 2.
    const double left = duration - timeShown - Clock::kSlack;
    watched = left <= 0;

    if (countdown) countdown->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    // Testing watched first also keeps a duration of 0 from dividing by zero.
    if (progress) progress->SetFillAmount(watched ? 1 : static_cast<float>(timeShown) / duration);
    if (watched) onWatched.Invoke();
}

}  // namespace engine
