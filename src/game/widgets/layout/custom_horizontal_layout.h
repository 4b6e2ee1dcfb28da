#pragma once

#include "engine/ui/ui_element.h"

/// Puts its active children side by side when it is activated, and on request in every frame.
///
/// It takes the first child's pivot for its own. Give them the same pivot x, or the row is off by the difference
/// times the layout's width.
class CustomHorizontalLayout final : public engine::UiElement {
public:
    struct Padding {
        static void Describe(engine::Fields<Padding>& fields);

        /// Top has no effect.
        float Left = 0, Right = 0, Top = 0, Bottom = 0;
    };
    enum class ChildAlignment { Start, Middle, End };

    static void Describe(engine::Fields<CustomHorizontalLayout>& fields);

    void ApplyLayout();
    /// Applies the layout now and in every frame, until StopUpdate or deactivation.
    void StartUpdate();
    void StopUpdate() { _updateIEnumerator.Stop(); }
    /// The same for scaled seconds, whatever StopUpdate says.
    void UpdateLayoutForTime(float duration);

private:
    void OnActivate() override;
    void OnDeactivate() override;

    engine::FrameRoutine KeepApplying(float duration);
    /// From the left edge, for a row of that width.
    float RowStart(float rowWidth) const;

    float spacing = 0;
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::Start;
    bool RefreshOnUpdate = false;
    engine::RoutineHandle _updateIEnumerator;
};
