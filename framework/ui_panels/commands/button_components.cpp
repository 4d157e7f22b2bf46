/*
 * Passes button clicks on to what they cause. In the page changer a click travels from the engine
 * button through ButtonOnClickSender to OnButtonClicked, which sets the current page variable; the
 * variable's change event then reaches OnPageActorChanged, which stops the old page, stores the
 * index and begins the new page. A page set by other code takes that second half of the path too.
 * Listeners are added on first use, start or entry and removed on destruction or exit.
 */
#include "framework/ui_panels/commands/button_components.h"

#include <algorithm>

#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/loop/url_opener.h"

namespace kestrun {

// --- ButtonOnClickSender

void ButtonOnClickSender::SubscribeOnButtonClicked(ClickAction action) {
    // A set button_ also means that the click listener is attached, so later subscriptions add a
    // callback only and one click is relayed once. If no button was found, the next subscription
    // looks again.
    if (button_.get() == nullptr) {
        button_ = sceneObject()->GetComponent<engine::Button>();
        if (engine::Button* button = button_.get()) button->onClick.AddListener(this, &ButtonOnClickSender::OnButtonClicked);
    }
    onButtonClicked_.Subscribe(std::move(action));
}

void ButtonOnClickSender::UnsubscribeOnButtonClicked(const ClickAction& action) { onButtonClicked_.Unsubscribe(action); }

void ButtonOnClickSender::OnButtonClicked() { onButtonClicked_.Invoke(button_.get()); }

// The button may outlive this component on its object.
void ButtonOnClickSender::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (engine::Button* button = button_.get()) button->onClick.RemoveListener(this, &ButtonOnClickSender::OnButtonClicked);
}

// --- LinkButton

void LinkButton::Start() {
    // Kept so that OnDestroy can detach from the same button without looking it up again.
    listened_ = sceneObject()->GetComponent<engine::Button>();
    if (engine::Button* button = listened_.get()) button->onClick.AddListener(this, &LinkButton::OnButtonClicked);
}

void LinkButton::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    if (engine::Button* button = listened_.get()) button->onClick.RemoveListener(this, &LinkButton::OnButtonClicked);
}

void LinkButton::OnButtonClicked() { engine::UrlOpener::Open(LinkURL); }

void LinkButton::Describe(engine::TypeBuilder<LinkButton>& t) {
    t.Base<engine::Component>().Field<&LinkButton::LinkURL>("LinkURL");
}

// --- PageChangerState

namespace {

using PageChange = Action<ActorValue, ActorValue>;

// Gives the position of the first match, or -1 for a null list or an absent item: the third entry
// gives 2, and of two equal entries the earlier one counts.
template <class TList, class TItem>
int IndexIn(const TList& list, const TItem& item) {
    if (list == nullptr) return -1;
    auto found = std::find(list->begin(), list->end(), item);
    return found == list->end() ? -1 : static_cast<int>(found - list->begin());
}

} // namespace

// Gives null for an empty reference and for a button whose object carries no sender; entry and
// exit pass over such buttons, so their clicks change no page.
ButtonOnClickSender* PageChangerState::SenderOf(const engine::Ref<engine::Button>& button) const {
    const engine::Button* b = button.get();
    return b == nullptr ? nullptr : b->sceneObject()->GetComponent<ButtonOnClickSender>();
}

void PageChangerState::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    IVariableBlackboard* blackboard = VariableBlackboard();
    // The fields are resolved against this blackboard first, since the steps below read their
    // variable and values.
    pageIndex_.Get(blackboard);
    pageList_.Get(blackboard);
    buttonList_.Get(blackboard);
    currentPage_.Get(blackboard);
    subscribedPage_ = currentPage_.Variable;
    if (subscribedPage_ != nullptr)
        subscribedPage_->onValueChangedOldValue().Subscribe(PageChange(this, &PageChangerState::OnPageActorChanged));
    if (const ButtonList buttons = buttonList_.Value())
        for (const engine::Ref<engine::Button>& button : *buttons)
            if (ButtonOnClickSender* sender = SenderOf(button))
                sender->SubscribeOnButtonClicked({this, &PageChangerState::OnButtonClicked});
}

void PageChangerState::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    if (subscribedPage_ != nullptr)
        subscribedPage_->onValueChangedOldValue().Unsubscribe(PageChange(this, &PageChangerState::OnPageActorChanged));
    subscribedPage_ = nullptr;
    if (const ButtonList buttons = buttonList_.Value())
        for (const engine::Ref<engine::Button>& button : *buttons)
            if (ButtonOnClickSender* sender = SenderOf(button))
                sender->UnsubscribeOnButtonClicked({this, &PageChangerState::OnButtonClicked});
}

void PageChangerState::OnButtonClicked(engine::Button* button) {
    const int index = IndexIn(buttonList_.Value(), engine::Ref<engine::Button>(button));
    const ListOf<ActorValue> pages = pageList_.Value();
    // Buttons and pages are matched by position. With three buttons and two pages, the third
    // button has index 2 and its click is ignored.
    if (index < 0 || pages == nullptr || index >= static_cast<int>(pages->size())) return;
    currentPage_.SetValue((*pages)[static_cast<size_t>(index)]);
    // Raising the page belongs to the click alone: a page made current by other code begins
    // without being moved to the top.
    if (engine::Component* current = currentPage_.Value().get()) current->transform()->SetAsLastSibling();
}

void PageChangerState::OnPageActorChanged(ActorValue oldPage, ActorValue newPage) {
    // The old page stops before the index changes and the new page begins, so the new page already
    // finds its own index stored.
    if (IMainBehaviour* old = MainOf(oldPage)) old->StopIfNot();
    // A new page that is not in the list stores -1.
    pageIndex_.SetValue(IndexIn(pageList_.Value(), newPage));
    if (IMainBehaviour* page = MainOf(newPage)) page->BeginIfNot();
}

void PageChangerState::Describe(engine::TypeBuilder<PageChangerState>& t) {
    using engine::FieldAccess;
    t.Base<MonoStateComponent>()
        .Field<&PageChangerState::pageList_>("_pageList", FieldAccess::Private)
        .Field<&PageChangerState::buttonList_>("_buttonList", FieldAccess::Private)
        .Field<&PageChangerState::pageIndex_>("_pageIndex", FieldAccess::Private)
        .Field<&PageChangerState::currentPage_>("_currentPage", FieldAccess::Private);
}

} // namespace kestrun
