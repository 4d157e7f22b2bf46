/*
 * Connects buttons to link opening and to page switching. For pages, a click travels from the
 * engine button through ButtonOnClickSender to PageChangerState, which writes the matching page
 * into _currentPage. The change event of that variable then stops the old page, updates the index
 * and begins the new one, so a page set by other code takes the same path as a click.
 * Subscriptions made on start or enter are undone on destroy or exit.
 */
#include "framework/ui_panels/button_components.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/url_opener.h"

namespace kestrun {

// --- ButtonOnClickSender

void ButtonOnClickSender::SubscribeOnButtonClicked(ClickAction action) {
    // The button is looked up on the first subscription, so there is no dependence on start order.
    // Later subscriptions find _button set and add no second listener, which keeps one click to
    // one Invoke however many actions are subscribed. Without a button the action is still stored,
    // and the next subscription looks again.
    if (_button.get() == nullptr) {
        _button = sceneObject()->GetComponent<engine::Button>();
        if (engine::Button* button = _button.get()) button->onClick.AddListener(this, &ButtonOnClickSender::OnButtonClicked);
    }
    _onButtonClicked.Subscribe(std::move(action));
}

void ButtonOnClickSender::UnsubscribeOnButtonClicked(const ClickAction& action) { _onButtonClicked.Unsubscribe(action); }

void ButtonOnClickSender::OnButtonClicked() { _onButtonClicked.Invoke(_button.get()); }

// The button may outlive this component on its object.
void ButtonOnClickSender::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (engine::Button* button = _button.get()) button->onClick.RemoveListener(this, &ButtonOnClickSender::OnButtonClicked);
}

// --- LinkButton

void LinkButton::Start() {
    listened_ = sceneObject()->GetComponent<engine::Button>();
    if (engine::Button* button = listened_.get()) button->onClick.AddListener(this, &LinkButton::OnButtonClicked);
}

void LinkButton::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    // Removal goes to the button remembered in Start rather than to a fresh lookup, so it reaches
    // the one that holds the listener.
    if (engine::Button* button = listened_.get()) button->onClick.RemoveListener(this, &LinkButton::OnButtonClicked);
}

// LinkURL is read at the click, so a changed value applies from the next click on.
void LinkButton::OnButtonClicked() { engine::UrlOpener::Open(LinkURL); }

void LinkButton::Describe(engine::TypeBuilder<LinkButton>& t) {
    t.Base<engine::Component>().Field<&LinkButton::LinkURL>("LinkURL");
}

// --- PageChangerState

namespace {

using PageChange = Action<ActorValue, ActorValue>;

// Position of the first equal item, or -1 for a null list or no match. In a list A, B, B the item
// B gives 1 and C gives -1.
template <class TList, class TItem>
int IndexIn(const TList& list, const TItem& item) {
    if (list == nullptr) return -1;
    auto found = std::find(list->begin(), list->end(), item);
    return found == list->end() ? -1 : static_cast<int>(found - list->begin());
}

} // namespace

// Null for an empty button slot and for a button whose object has no sender; both callers skip
// those entries.
ButtonOnClickSender* PageChangerState::SenderOf(const engine::Ref<engine::Button>& button) const {
    const engine::Button* b = button.get();
    return b == nullptr ? nullptr : b->sceneObject()->GetComponent<ButtonOnClickSender>();
}

void PageChangerState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    // The four fields are resolved against the blackboard before anything below reads _currentPage
    // or _buttonList.
    _pageIndex.Get(blackboard);
    _pageList.Get(blackboard);
    _buttonList.Get(blackboard);
    _currentPage.Get(blackboard);
    // The variable itself is remembered, so OnAnyExit unsubscribes from the one that was
    // subscribed even if _currentPage has been resolved to another since.
    subscribedPage_ = _currentPage.Variable;
    if (subscribedPage_ != nullptr)
        subscribedPage_->onValueChangedOldValue().Subscribe(PageChange(this, &PageChangerState::OnPageActorChanged));
    if (const ButtonList buttons = _buttonList.Value())
        for (const engine::Ref<engine::Button>& button : *buttons)
            if (ButtonOnClickSender* sender = SenderOf(button))
                sender->SubscribeOnButtonClicked({this, &PageChangerState::OnButtonClicked});
}

void PageChangerState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (subscribedPage_ != nullptr)
        subscribedPage_->onValueChangedOldValue().Unsubscribe(PageChange(this, &PageChangerState::OnPageActorChanged));
    subscribedPage_ = nullptr;
    if (const ButtonList buttons = _buttonList.Value())
        for (const engine::Ref<engine::Button>& button : *buttons)
            if (ButtonOnClickSender* sender = SenderOf(button))
                sender->UnsubscribeOnButtonClicked({this, &PageChangerState::OnButtonClicked});
}

void PageChangerState::OnButtonClicked(engine::Button* button) {
    const int index = IndexIn(_buttonList.Value(), engine::Ref<engine::Button>(button));
    const ListOf<ActorValue> pages = _pageList.Value();
    // Buttons and pages are paired by position: the third button has index 2 and selects the third
    // page. With only two pages 2 >= 2 holds and the click does nothing, as it does for a button
    // not in the list.
    if (index < 0 || pages == nullptr || index >= static_cast<int>(pages->size())) return;
    _currentPage.SetValue((*pages)[static_cast<size_t>(index)]);
    // Reads the variable back instead of using the list entry, so the page moved to the end of its
    // siblings is the one that is current after the write.
    if (engine::Component* current = _currentPage.Value().get()) current->transform()->SetAsLastSibling();
}

void PageChangerState::OnPageActorChanged(ActorValue oldPage, ActorValue newPage) {
    // The old page stops before the new one begins, and the index is written in between, so a page
    // that reads _pageIndex while beginning sees its own position. A new page outside the list
    // gives index -1 but is still begun.
    if (IMainBehaviour* old = MainOf(oldPage)) old->StopIfNot();
    _pageIndex.SetValue(IndexIn(_pageList.Value(), newPage));
    if (IMainBehaviour* page = MainOf(newPage)) page->BeginIfNot();
}

void PageChangerState::Describe(engine::TypeBuilder<PageChangerState>& t) {
    using engine::FieldAccess;
    // subscribedPage_ is left out because it is run-time state, set on enter and cleared on exit.
    t.Base<MonoStateComponent>()
        .Field<&PageChangerState::_pageList>("_pageList", FieldAccess::Private)
        .Field<&PageChangerState::_buttonList>("_buttonList", FieldAccess::Private)
        .Field<&PageChangerState::_pageIndex>("_pageIndex", FieldAccess::Private)
        .Field<&PageChangerState::_currentPage>("_currentPage", FieldAccess::Private);
}

} // namespace kestrun
