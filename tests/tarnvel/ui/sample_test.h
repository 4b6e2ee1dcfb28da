/*
 * Puts a sample template under the object "Screens", binds a mediator to it and then works with it
 * as a player would, by what can be read and tapped on the screen. SampleTest does the opening,
 * and its label helpers run frames before they look, so a change made just before is taken in.
 * NumberRow prints its entry and its selection into one label, so a single string tells a test
 * both the contents and the selected rows.
 */
#pragma once

#include "engine/ui/text_label.h"
#include "engine/ui/ui_queries.h"
#include "support/mediator_test.h"
#include "tarnvel/ui/lists/list_container_mediators.h"
#include "tarnvel/ui/lists/list_item_mediator.h"
#include "tarnvel/ui/lists/virtual_list_mediators.h"

struct Number : Tarnvel::IListItemDataProvider {
    explicit Number(int number) : value(number) {}
    int value;
};

/// 0, 1, 2 and so on.
inline Tarnvel::SharedList<std::shared_ptr<Number>> Numbers(int count) {
    const auto numbers = Tarnvel::MakeSharedList<std::shared_ptr<Number>>();
    for (int value = 0; value < count; ++value) numbers->push_back(std::make_shared<Number>(value));
    return numbers;
}

/// Shows "7", or "[7]" on a taller row while it is selected.
class NumberRow final : public Tarnvel::ListItemMediator<Tarnvel::ListItemView, Number> {
public:
    void SetData(const std::shared_ptr<Number>& number, int index) override {
        ListItemMediator::SetData(number, index);
        // Last, because Display reads DataProvider and IsSelected, which only the base class sets.
        Display();
    }
    void SetSelected(bool selected) override {
        ListItemMediator::SetSelected(selected);
        Display();
    }

private:
    void Display() {
        const std::string text = std::to_string(DataProvider->value);
        UIgo()->GetComponentInChildren<engine::TextLabel>()->SetText(IsSelected ? "[" + text + "]" : text);
        UIgo()->GetComponent<engine::UiRect>()->SetSize(1, IsSelected ? 150 : 100);
    }
};

/// One of the list classes, over Numbers.
template <template <class, class, class> class List>
using NumberList = List<Tarnvel::ListContainerTabView, NumberRow, Number>;

/// For the templates in Prefabs/UI/Samples.
class SampleTest : public MediatorTest {
protected:
    /// Over a sample with some YAML keys changed.
    template <class T>
    std::shared_ptr<T> Open(const std::string& sample, const std::string& changes = "",
                            const std::shared_ptr<Tarnvel::ViewInitData>& data = {}) {
        // The object is named Sample whichever template is used, and tests look it up by that
        // name. The changes are appended as top-level keys, so they override those of the
        // template.
        engine::SceneObject& view =
            Spawn("use: Prefabs/UI/Samples/" + sample + "\nname: Sample\n" + changes, &ObjectNamed("Screens"));
        const auto mediator = std::make_shared<T>();
        // Injection and the init data come before RegisterView, so both are in place when the view
        // is bound.
        context->Injector->InjectInto(*mediator);
        if (data) mediator->SetInitData(data);
        mediator->RegisterView(view);
        RunFrames();
        return mediator;
    }

    /// The labels that can be seen after the next frame, from the top down.
    std::vector<engine::TextLabel*> Labels() {
        RunFrames();
        std::vector<engine::TextLabel*> labels = engine::VisibleLabels();
        // Stable, so labels at the same height, such as those of a row of toggles, keep the order
        // in which VisibleLabels gave them.
        std::ranges::stable_sort(labels, std::greater(),
                                 [](const auto* label) { return label->Object().Position().y; });
        return labels;
    }
    std::string Texts() {
        std::string texts;
        for (const engine::TextLabel* label : Labels()) texts += (texts.empty() ? "" : " ") + label->Text();
        return texts;
    }
    void TapText(const std::string& text) {
        for (const engine::TextLabel* label : Labels()) {
            // Of several labels with the same text the topmost is tapped.
            if (label->Text() == text) return Tap(label->OwnRect().ScreenBounds().Center());
        }
        ADD_FAILURE() << text << " is not among " << Texts();
    }
};
