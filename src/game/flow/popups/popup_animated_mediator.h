#pragma once

#include "game/flow/popups/popup_animation.h"
#include "tarnvel/ui/popups/popup_mediator.h"

/// Base of the popups that swell into view over a shadow, fade out, and close when that shadow is clicked.
/// The root of the view's template is what is scaled and faded; it should take no pointers outside the panel.
template <class TView>
class PopupAnimatedMediator : public Tarnvel::PopupMediator<TView> {
public:
    /// Whether a click on the shadow is ignored.
    bool BlockClosing = false;

protected:
    void Init() override {
        Tarnvel::PopupMediator<TView>::Init();
        animation.Prepare(*this->UIgo(), *this->PopupManager, {this, &PopupAnimatedMediator::CloseShadowPopup});
    }
    void StartInitAnimation() override { animation.Open(); }
    void StartCloseAnimation() override { animation.Close({this, &PopupAnimatedMediator::OnCloseAnimationComplete}); }

    virtual void CloseShadowPopup() {
        if (!BlockClosing) this->Close();
    }

private:
    PopupAnimation animation;
};
