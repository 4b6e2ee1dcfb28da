/*
 * Binds toggles to tab indices, creates a tab's content on its first showing and tells the
 * components about switches. Toggle clicks, SetTabIndex and the start in Init all end in
 * OnTabSwitch. Toggles and the slots of CreatedContent share one index. Init data or a start index
 * has to arrive before Init, which uses it once.
 */
#include "tarnvel/ui/tabs/tab_container_core.h"

#include "engine/core/log_sink.h"
#include "engine/core/type_name.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_toggle.h"
#include "tarnvel/ui/tabs/tab_container_init_data.h"

namespace Tarnvel {

using namespace engine;

namespace {

void Recolor(UiToggle& toggle, Color color) {
    UiColorSet colors = toggle.Colors();
    colors.normalColor = color;
    toggle.SetColors(colors);
    if (UiGraphic* graphic = toggle.TargetGraphic()) graphic->SetColor(color);
}

}  // namespace

void TabContainerCore::SetInitData(const std::shared_ptr<ViewInitData>& data) {
    if (const auto* start = dynamic_cast<const ITabContainerInitData*>(data.get())) _startIndex = start->TabIndex();
    MediatorBase::SetInitData(data);
}

void TabContainerCore::Init() {
    EnableHidingByCanvas(true);
    if (const UiRect* parent = ViewAs<TabContainerView>()->TabTogglesParent) {
        for (UiToggle* toggle : parent->Object().GetComponentsInChildren<UiToggle>()) Buttons.emplace_back(toggle);
    }
    // Read before the first switch recolours a toggle. The first toggle's colour serves for all of
    // them when they are off.
    if (!Buttons.empty()) _tabTxtColor = Buttons.front()->Colors().normalColor;
    InitContent();
    MediatorBase::Init();

    if (CreatedContent->empty()) {
        return LogSink::Error("{} : {} has no tabs. It needs a page at least, and TabsContentPrefabs for each page",
                              FullTypeName(typeid(*this)), UIgo()->name);
    }
    // Without a start index, -1 becomes 0; with 4 tabs, 9 becomes 3.
    OnTabSwitch(std::clamp(_startIndex, 0, static_cast<int>(CreatedContent->size()) - 1), true, false);
}

void TabContainerCore::InitContent() {
    // With 5 toggles and 3 templates, the last two toggles are hidden. This runs again on a change
    // of page, so a toggle hidden on one page can return on the next.
    for (int tab = 0; tab < std::ssize(Buttons); ++tab) {
        const bool offered = GetTabContentPrefab(tab) != nullptr;
        Buttons[tab]->Object().SetActive(offered);
        if (!offered) continue;
        AttachToggleListener(Buttons[tab], [this, tab](bool on) {
            // OnTabSwitch sets _skip around SetOn, so that turning a toggle on from code does not
            // come back here as a second switch.
            if (!_skip) OnTabSwitch(tab, on, true);
        });
    }
    CreatedContent = GetCreatedContentArray();
}

// Contents go before components. Clearing the slots leaves HasSlot false for every index, and the
// component list is emptied before its members are destroyed, so one that calls back finds no
// components left to tell.
void TabContainerCore::Destroy() {
    DestroyContent();
    CreatedContent->clear();
    for (const auto& component : std::exchange(_components, {})) component->Destroy();
    MediatorBase::Destroy();
}

void TabContainerCore::DestroyContent() {
    for (int tab = 0; HasSlot(tab); ++tab) {
        if (ITabMediator* content = ContentAt(tab)) content->Destroy();
    }
}

void TabContainerCore::NextTab() {
    if (_tabIndex + 1 < GetTabsCount()) SetTabIndex(_tabIndex + 1);
}

void TabContainerCore::PreviousTab() {
    if (_tabIndex > 0) SetTabIndex(_tabIndex - 1);
}

// Before Init the index is stored unchecked, as Init clamps it. Later, an index without a slot is
// dropped.
void TabContainerCore::SetTabIndex(int tabIndex) {
    if (!inited) {
        _startIndex = tabIndex;
    } else if (HasSlot(tabIndex)) {
        OnTabSwitch(_tabIndex, false, false);
        OnTabSwitch(tabIndex, true, false);
    }
}

// Switching on creates the content before it is activated, and moves _tabIndex before the
// components are told, so they read the new index. Switching off leaves _tabIndex alone until
// another tab comes on.
void TabContainerCore::OnTabSwitch(int tabIndex, bool value, bool /*dispatch*/) {
    UiToggle* toggle = ToggleAt(tabIndex);
    if (value) {
        CreateTabContent(tabIndex);
        if (toggle) {
            _skip = true;
            toggle->Object().SetActive(true);
            toggle->SetOn(true);
            _skip = false;
        }
        _tabIndex = tabIndex;
    }
    if (toggle) Recolor(*toggle, value ? Color() : _tabTxtColor);
    SetTabActive(tabIndex, value);
    for (const auto& component : Components()) component->OnTabSwitch(tabIndex, value);
}

void TabContainerCore::SetTabActive(int tabIndex, bool value) {
    if (ITabMediator* content = ContentAt(tabIndex)) content->SetActive(value);
}

void TabContainerCore::CreateAllTabs() {
    for (int tab = 0; tab < GetTabsCount(); ++tab) CreateTabContent(tab);
}

void TabContainerCore::CreateTabContent(int tabIndex) {
    if (!HasSlot(tabIndex)) return;
    if (ITabMediator* existing = ContentAt(tabIndex)) {
        existing->SetParent(ViewAs<TabContainerView>()->ContentsParent, true);
        existing->SetSiblingIndex(tabIndex);
        return;
    }
    const std::shared_ptr<ITabMediator> content = GetMediatorForContent(GetTabContentPrefab(tabIndex), tabIndex);
    if (!content) {
        // The slot stays empty, so the next showing of this tab tries again.
        return LogSink::Error(R"(<color="aqua">{} : Tab content is null. )"
                              "GetMediatorForContent is probably not returning mediator</color>",
                              FullTypeName(typeid(*this)));
    }
    content->SetTabIndex(tabIndex);
    // Filled before the components are told, so a CreateAllTabs call from one of them finds this
    // content instead of making a second.
    CreatedContent->at(tabIndex) = content;
    OnTabCreated(tabIndex, *content);
}

void TabContainerCore::OnTabCreated(int index, ITabMediator& tab) {
    for (const auto& component : Components()) component->OnTabCreated(index, tab);
}

void TabContainerCore::AddComponent(std::shared_ptr<ITabContainerComponent> component) {
    _components.push_back(std::move(component));
}

void TabContainerCore::SetTabTitle(int tabIndex, const std::string& title) {
    const UiToggle* toggle = ToggleAt(tabIndex);
    if (TextLabel* label = toggle ? toggle->Object().GetComponentInChildren<TextLabel>() : nullptr) {
        label->SetText(title);
    }
}

int TabContainerCore::GetTabsCount() const {
    // Without a view the count is 0, which keeps NextTab from switching while _tabIndex is -1, as
    // 0 < 0 fails.
    const Ref<TabContainerView> container = ViewAs<TabContainerView>();
    return container ? static_cast<int>(container->TabsContentPrefabs.size()) : 0;
}

std::shared_ptr<ObjectTemplate> TabContainerCore::GetTabContentPrefab(int tabIndex) const {
    const auto& prefabs = ViewAs<TabContainerView>()->TabsContentPrefabs;
    return tabIndex >= 0 && tabIndex < std::ssize(prefabs) ? prefabs[tabIndex] : nullptr;
}

TabContainerCore::Contents TabContainerCore::GetCreatedContentArray() {
    // The count is virtual, so a paged container gets slots for one page only.
    return MakeSharedList(std::vector<std::shared_ptr<ITabMediator>>(GetTabsCount()));
}

ITabMediator* TabContainerCore::ContentAt(int tabIndex) const {
    return HasSlot(tabIndex) ? (*CreatedContent)[tabIndex].get() : nullptr;
}

UiToggle* TabContainerCore::ToggleAt(int tabIndex) const {
    // There may be fewer toggles than tabs, or none, so callers must expect null.
    return tabIndex >= 0 && tabIndex < std::ssize(Buttons) ? Buttons[tabIndex].Get() : nullptr;
}

}  // namespace Tarnvel
