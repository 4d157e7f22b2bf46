#pragma once
// A set of mains that others count, watch and drive together. Authored
// members (or members filled from the children of a parent, by tag) become
// the live list and set once, on first use; after that only AddActor and
// RemoveActor, a member's destruction and (optionally) its return to the
// pool change them.
//
//   group->BeginActors();                 // begin operation on each, then BeginIfNot
//   group->onActorCountChanged.Subscribe({this, &Hud::Recount});
//
// MainBehaviourGroup is the twin for mains of any kind; both keep their
// members in a GroupMembers.

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/core/containers/ordered_set.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/variables/core/main_kinds.h"
#include "framework/actors/core/groups/group_members.h"
#include "framework/actors/core/mains/main_behaviour.h"
#include "framework/actors/core/state_components/mono_state_component.h"

namespace kestrun {

class Actor;
class MainBehaviour;
class MonoStateComponent;

class ActorGroup : public engine::Component {
public:
    void FillListByChildren();
    void FillListByChildren(engine::Transform* fillParent, const std::string& mustIncludeTag, bool clearFirst);
    void EnsureInitialized();
    void InitializeActors();
    void BeginActors();
    void StopActors();
    void AddActor(IActor* actor);
    void RemoveActor(IActor* actor);
    bool ContainsActor(IActor* actor);
    const std::vector<IActor*>& Actors();
    size_t Count() const { return members_.size(); }
    bool HasOperation() const { return beginOperation_.get() != nullptr; }

    std::vector<engine::Ref<Actor>>& actorList() { return actorList_; }
    void SetBeginOperation(MonoStateComponent* operation);
    void SetReturnToPoolMeansRemoval(bool on) { returnToPoolMeansRemoval_ = on; }
    void SetFill(engine::Transform* parent, std::string tag, bool clearFirst, bool atAwake);

    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<ActorGroup>& t);

    MulticastAction<IActor*> onActorAdded;
    MulticastAction<IActor*> onActorRemoved;
    MulticastAction<> onActorCountChanged;

private:
    void Watch(IActor* actor);
    void Unwatch(IActor* actor);
    void OnMemberDestroyed(IActor* actor);
    void OnMemberReturned(engine::SceneObject* sceneObject);

    std::vector<engine::Ref<Actor>> actorList_;
    engine::Ref<MonoStateComponent> beginOperation_;
    GroupMembers<IActor> members_;
    bool returnToPoolMeansRemoval_ = false;
    bool fillAtAwake_ = false;
    engine::Ref<engine::Transform> fillParent_;
    std::string mustIncludeTag_;
    bool clearFirstFill_ = false;
    bool isInitialized_ = false;
};

class MainBehaviourGroup : public engine::Component {
public:
    void FillListByChildren();
    void FillListByChildren(engine::Transform* fillParent, const std::string& mustIncludeTag, bool clearFirst);
    void EnsureInitialized();
    void InitializeMains();
    void BeginMains();
    void StopMains();
    void AddMain(IMainBehaviour* main);
    void RemoveMain(IMainBehaviour* main);
    bool ContainsMain(IMainBehaviour* main);
    const std::vector<IMainBehaviour*>& Mains();
    size_t Count() const { return members_.size(); }
    bool HasOperation() const { return beginOperation_.get() != nullptr; }

    std::vector<engine::Ref<MainBehaviour>>& actorList() { return actorList_; }
    void SetBeginOperation(MonoStateComponent* operation);

    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<MainBehaviourGroup>& t);

    MulticastAction<IMainBehaviour*> onMainAdded;
    MulticastAction<IMainBehaviour*> onMainRemoved;
    MulticastAction<> onMainCountChanged;

private:
    void OnMemberDestroyed(IMainBehaviour* main);

    std::vector<engine::Ref<MainBehaviour>> actorList_;
    engine::Ref<MonoStateComponent> beginOperation_;
    GroupMembers<IMainBehaviour> members_;
    bool fillAtAwake_ = false;
    engine::Ref<engine::Transform> fillParent_;
    std::string mustIncludeTag_;
    bool clearFirstFill_ = false;
    bool isInitialized_ = false;
};

} // namespace kestrun
