/*
 * Rehearses the views that a level may bring up before play needs them: the finish screen, the
 * pause and notification popups, and the dialog popup once for each message in the level. Each
 * template is found by the name that the UI manager gives its mediator, and is rehearsed under the
 * parent for screens or for popups. A change callback puts the real text and portrait into the
 * copy, so the rehearsal has the content that the player will see.
 */
#include "game/flow/play_art.h"

#include "engine/assets/object_template.h"
#include "engine/assets/resource_store.h"
#include "engine/core/runtime.h"
#include "engine/ui/ui_image.h"
#include "game/flow/dialog/dialog_popup.h"
#include "game/flow/game_screen.h"
#include "game/flow/popups/pause_popup.h"
#include "game/flow/popups/top_notification_popup.h"
#include "game/flow/screens/finish_screen.h"
#include "game/world/story/dialog_trigger.h"
#include "tarnvel/ui/base_view_settings.h"
#include "tarnvel/ui/popups/pop_up_manager.h"
#include "tarnvel/ui/ui_manager.h"

namespace {

using Change = std::function<void(engine::SceneObject&)>;

/// The template of a mediator's view, as the UI manager finds it.
template <class M>
std::shared_ptr<engine::ObjectTemplate> ViewOf(const Tarnvel::IUIManager& ui, const std::string& folder) {
    return engine::The<engine::ResourceStore>().Load<engine::ObjectTemplate>(Tarnvel::UIManager::UI_PREFABS_ROOT +
                                                                             folder + ui.GetMediatorName(typeid(M)));
}

void Rehearse(const std::shared_ptr<engine::ObjectTemplate>& view, engine::UiRect* parent, const Change& change = {}) {
    // A template that did not load is passed over, and the others are still rehearsed.
    if (view) view->Rehearse(parent ? &parent->Object() : nullptr, change);
}

}  // namespace

void PrepareArtOfPlay(const engine::SceneObject& level, const Tarnvel::IUIManager& ui,
                      const Tarnvel::BaseViewSettings& views, const std::string& notice) {
    const std::string popups = Tarnvel::PopUpManager::SUBFOLDER_POPUPS;
    Rehearse(ViewOf<FinishScreenMediator>(ui, GameScreen::FINISH_SCREEN_ROOT), views.UIParent);
    Rehearse(ViewOf<PausePopupMediator>(ui, popups), views.PopupParent);
    Rehearse(ViewOf<TopNotificationPopupMediator>(ui, popups), views.PopupParent, [&notice](engine::SceneObject& copy) {
        if (const auto* view = copy.GetComponent<TopNotificationPopupView>(); view && view->NotificationText)
            view->NotificationText->SetText(notice);
    });

    const auto dialog = ViewOf<DialogPopupMediator>(ui, popups);
    // Triggers that are inactive now may be switched on during play, so their dialogs count too.
    for (const DialogTrigger* trigger : level.GetComponentsInChildren<DialogTrigger>(engine::Inactive::Include)) {
        const std::shared_ptr<DialogCharacterDef>& speaker = trigger->Speaker();
        // The callback below reads the speaker's icon and name, so a trigger without a speaker is
        // left out.
        if (!speaker) continue;
        for (const std::string& message : trigger->Messages()) {
            // The callback refers to the variables of both loops, so Rehearse has to run it before
            // it returns.
            Rehearse(dialog, views.PopupParent, [&](engine::SceneObject& copy) {
                const auto* view = copy.GetComponent<DialogPopupView>();
                if (!view || !view->DialogCharacterImage || !view->NameText || !view->MessageText) return;
                view->DialogCharacterImage->SetSprite(speaker->CharacterIcon());
                view->NameText->SetText(speaker->CharacterName());
                view->MessageText->SetText(message);
            });
        }
    }
}
