#pragma once
// Button glue of the game's screens:
//   ButtonOnClickSender  relays its object's button clicks with the button (found on the first subscription)
//   LinkButton           opens its address outside the game when clicked
//   PageChangerState     one page per button: a click makes that page current and topmost

#include <memory>
#include <string>

#include "engine/ui/button.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

class ButtonOnClickSender : public engine::Component {
public:
    using ClickAction = Action<engine::Button*>;

    // The first subscription finds the button and listens to its clicks;
    // removing a callback leaves the click listener in place.
    void SubscribeOnButtonClicked(ClickAction action);
    void UnsubscribeOnButtonClicked(const ClickAction& action);
    engine::Button* button() const { return button_.get(); }

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<ButtonOnClickSender>& t) { t.Base<engine::Component>(); }

private:
    void OnButtonClicked();

    engine::Ref<engine::Button> button_;
    MulticastAction<engine::Button*> onButtonClicked_;
};

class LinkButton : public engine::Component {
public:
    std::string LinkURL;

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<LinkButton>& t);

private:
    void OnButtonClicked();

    engine::Ref<engine::Button> listened_;
};

class PageChangerState : public MonoStateComponent {
public:
    RelationVariableField<ListActorCVK>& pageList() { return pageList_; }
    RelationVariableField<ListButtonCVK>& buttonList() { return buttonList_; }
    RelationVariableField<intCVK>& pageIndex() { return pageIndex_; }
    RelationVariableField<ActorCVK>& currentPage() { return currentPage_; }

    void OnButtonClicked(engine::Button* button);
    void OnPageActorChanged(ActorValue oldPage, ActorValue newPage);

    static void Describe(engine::TypeBuilder<PageChangerState>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    ButtonOnClickSender* SenderOf(const engine::Ref<engine::Button>& button) const;

    RelationVariableField<ListActorCVK> pageList_;
    RelationVariableField<ListButtonCVK> buttonList_;
    RelationVariableField<intCVK> pageIndex_;
    RelationVariableField<ActorCVK> currentPage_;
    // The page variable subscribed on enter, so exit removes exactly that.
    std::shared_ptr<IVariable<ActorValue>> subscribedPage_;
};

} // namespace kestrun
