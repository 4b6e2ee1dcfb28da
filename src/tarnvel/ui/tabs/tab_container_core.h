#pragma once

#include "engine/core/color.h"
#include "tarnvel/ui/mediator_base.h"
#include "tarnvel/ui/shared_list.h"
#include "tarnvel/ui/tabs/tab_interfaces.h"
#include "tarnvel/ui/tabs/tab_views.h"

namespace Tarnvel {

/// All of TabContainerMediator<T> that does not depend on T. It creates a tab's content when that tab is first shown,
/// and keeps it until Destroy.
class TabContainerCore : public MediatorBase, public virtual ITabContainerMediator {
public:
    void SetInitData(const std::shared_ptr<ViewInitData>& data) override;
    void Destroy() override;

    void NextTab() final;
    void PreviousTab() final;
    int GetTabsCount() const override;
    void CreateAllTabs() override;
    int TabIndex() const final { return _tabIndex; }
    void SetTabIndex(int tabIndex) final;
    /// The content of the current tab, if it has any.
    ITabMediator* CurrentTab() const { return ContentAt(_tabIndex); }

protected:
    /// A slot for each tab, empty until its content is created.
    using Contents = SharedList<std::shared_ptr<ITabMediator>>;

    TabContainerCore() = default;

    /// Makes a tab's content and places it, as a rule under the view's ContentsParent.
    virtual std::shared_ptr<ITabMediator> GetMediatorForContent(const std::shared_ptr<engine::ObjectTemplate>& prefab,
                                                                int tabIndex) = 0;

    void Init() override;
    /// Shows and binds the toggles of the tabs that have a template, hides the others, and takes up CreatedContent.
    virtual void InitContent();
    /// `dispatch` tells a switch by a toggle or a change of page from one by code.
    virtual void OnTabSwitch(int tabIndex, bool value, bool dispatch);
    virtual void DestroyContent();
    virtual void SetTabActive(int tabIndex, bool value);
    virtual void OnTabCreated(int index, ITabMediator& tab);
    /// None for a tab that is left out or out of range.
    virtual std::shared_ptr<engine::ObjectTemplate> GetTabContentPrefab(int tabIndex) const;
    virtual Contents GetCreatedContentArray();
    /// Writes into the first active label of the tab's toggle, if there is one.
    virtual void SetTabTitle(int tabIndex, const std::string& title);

    /// A content that exists already is put back in its place under the view's ContentsParent.
    void CreateTabContent(int tabIndex);
    void AddComponent(std::shared_ptr<ITabContainerComponent> component);
    /// A copy, so that a component may add others, or close the container, while it is being told.
    std::vector<std::shared_ptr<ITabContainerComponent>> Components() const { return _components; }

    /// Has no slots before Init, after Destroy and for a view without tabs.
    Contents CreatedContent = MakeSharedList<std::shared_ptr<ITabMediator>>();
    std::vector<engine::Ref<engine::UiToggle>> Buttons;

private:
    bool HasSlot(int tabIndex) const { return tabIndex >= 0 && tabIndex < std::ssize(*CreatedContent); }
    ITabMediator* ContentAt(int tabIndex) const;
    engine::UiToggle* ToggleAt(int tabIndex) const;

    std::vector<std::shared_ptr<ITabContainerComponent>> _components;
    engine::Color _tabTxtColor;  // of a toggle that is off
    int _tabIndex = -1;
    int _startIndex = -1;
    bool _skip = false;  // while the container itself turns a toggle on
};

}  // namespace Tarnvel
