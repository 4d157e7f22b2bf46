#pragma once
// The live members of a group of mains (ActorGroup, MainBehaviourGroup):
// each once, in the order they joined, with the group-wide steps. A step
// walks a snapshot, so a member may join or leave the group while called.
//
//   GroupMembers<IActor> members_;
//   if (!members_.Add(actor)) return;      // logged: already a member
//   members_.BeginAll(beginOperation);     // the operation on each, then BeginIfNot

#include <vector>

#include "engine/core/containers/ordered_set.h"
#include "framework/foundation/base/main_behaviour_interface.h"

namespace kestrun {

class MonoStateComponent;

// The group-wide steps over any kind of main, once for every group type.
namespace group_steps {
void InitializeEach(const std::vector<IMainBehaviour*>& members);
// Enters and leaves operation (if any) on each, then begins each.
void BeginEach(MonoStateComponent* operation, const std::vector<IMainBehaviour*>& members);
void StopEach(const std::vector<IMainBehaviour*>& members);
void LogAlreadyMember();
void LogNotMember();
} // namespace group_steps

template <class TMain>
class GroupMembers {
public:
    const std::vector<TMain*>& List() const { return list_; }
    size_t size() const { return set_.size(); }
    bool Contains(TMain* main) const { return set_.Contains(main); }

    // False for a main already there (not logged: authored lists may repeat).
    bool Insert(TMain* main) {
        if (!set_.Insert(main)) return false;
        list_.push_back(main);
        return true;
    }
    // Insert that logs a null or repeated main.
    bool Add(TMain* main) {
        if (main != nullptr && Insert(main)) return true;
        group_steps::LogAlreadyMember();
        return false;
    }
    // False (logged) for a main that is not a member.
    bool Remove(TMain* main) {
        if (!set_.Erase(main)) {
            group_steps::LogNotMember();
            return false;
        }
        for (auto it = list_.begin(); it != list_.end(); ++it)
            if (*it == main) {
                list_.erase(it);
                break;
            }
        return true;
    }

    void InitializeAll() const { group_steps::InitializeEach(Mains()); }
    void BeginAll(MonoStateComponent* operation) const { group_steps::BeginEach(operation, Mains()); }
    void StopAll() const { group_steps::StopEach(Mains()); }

private:
    std::vector<IMainBehaviour*> Mains() const { return {list_.begin(), list_.end()}; }

    std::vector<TMain*> list_;
    engine::OrderedSet<TMain*> set_;
};

} // namespace kestrun
