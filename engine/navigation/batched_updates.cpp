/*
 * Calls one callback per group of entities instead of one per entity, a group being the pair of
 * event and callback. Add files an entity in its group and hooks the event into the player loop or
 * the physics step; those hooks call Step, which hands each matching group's list to its callback.
 * While a step runs, the lists keep their length: additions wait aside and removals leave nulls.
 * The outermost Step then settles every group and renumbers its entities.
 */
#include "engine/navigation/batched_updates.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/loop/player_loop.h"
#include "engine/physics/physics.h"

namespace engine {

namespace {

struct Group {
    BatchedEvent event;
    BatchCallback callback;
    // Outside a step an entity's index is its slot here. During one, slots may be null, and holes
    // counts them.
    std::vector<IEntityIndex*> entities;
    std::vector<IEntityIndex*> added; // while stepping
    int holes = 0;
};

struct Batches {
    std::deque<Group> groups; // a deque: a group added under a callback moves no other
    // A depth rather than a flag, because a callback may itself start a Step.
    int stepping = 0;
    int physicsHook = -1;
};

Batches& B() {
    static auto* batches = [] {
        // Never deleted, so entities can still remove themselves while static objects are being
        // destroyed.
        auto* b = new Batches();
        AddResetHook([] {
            B().groups.clear();
            B().physicsHook = -1; // the physics world goes with its hooks
        });
        return b;
    }();
    return *batches;
}

Group* Find(BatchedEvent event, BatchCallback callback) {
    for (Group& group : B().groups)
        if (group.event == event && group.callback == callback) return &group;
    return nullptr;
}

void Renumber(Group& group) {
    for (size_t i = 0; i < group.entities.size(); ++i) group.entities[i]->SetEntityIndex(static_cast<int>(i));
}

void Settle(Group& group) {
    // Untouched groups skip the renumbering, which visits every entity.
    if (group.holes == 0 && group.added.empty()) return;
    // Holes close before the waiting entities join, and order is kept: slots [a, null, c] with d
    // waiting become [a, c, d], numbered 0, 1, 2.
    group.entities.erase(std::remove(group.entities.begin(), group.entities.end(), nullptr), group.entities.end());
    group.entities.insert(group.entities.end(), group.added.begin(), group.added.end());
    group.added.clear();
    group.holes = 0;
    Renumber(group);
}

bool Holds(const std::vector<IEntityIndex*>& list, const IEntityIndex* entity) {
    return std::find(list.begin(), list.end(), entity) != list.end();
}

void StepUpdate() { BatchedUpdates::Step(BatchedEvent::Update); }

void Hook(BatchedEvent event) {
    Batches& b = B();
    if (event == BatchedEvent::Update) {
        PlayerLoop::AddUpdateHook(&StepUpdate);
    } else if (b.physicsHook < 0) {
        // The stored id keeps later calls from adding a second physics hook; a reset sets it back
        // to -1, so the next Add registers again.
        b.physicsHook = Physics::AddAfterStepHook([](float) { BatchedUpdates::Step(BatchedEvent::FixedUpdate); });
    }
}

} // namespace

void BatchedUpdates::Add(IEntityIndex& entity, BatchedEvent event, BatchCallback callback) {
    Batches& b = B();
    Group* group = Find(event, callback);
    if (group == nullptr) {
        b.groups.push_back({event, callback, {}, {}, 0});
        group = &b.groups.back();
    }
    // A repeated Add changes nothing. An entity removed earlier in the same step is no longer
    // found, so it can rejoin, at the end of the group.
    if (Holds(group->entities, &entity) || Holds(group->added, &entity)) return;
    // Appending to entities now could reallocate the array under a callback's span. The index
    // stays -1 until Settle assigns a slot.
    if (b.stepping > 0) {
        entity.SetEntityIndex(-1);
        group->added.push_back(&entity);
    } else {
        entity.SetEntityIndex(static_cast<int>(group->entities.size()));
        group->entities.push_back(&entity);
    }
    Hook(event);
}

void BatchedUpdates::Remove(IEntityIndex& entity, BatchedEvent event, BatchCallback callback) {
    Group* group = Find(event, callback);
    if (group == nullptr) return;
    const auto waiting = std::find(group->added.begin(), group->added.end(), &entity);
    if (waiting != group->added.end()) {
        // A waiting entity has index -1 already and no slot, so no hole is left.
        group->added.erase(waiting);
        return;
    }
    const auto it = std::find(group->entities.begin(), group->entities.end(), &entity);
    if (it == group->entities.end()) return;
    entity.SetEntityIndex(-1);
    // Erasing would shift the slots a running callback is walking, so the slot is only cleared.
    if (B().stepping > 0) {
        *it = nullptr;
        ++group->holes;
        return;
    }
    group->entities.erase(it);
    Renumber(*group);
}

int BatchedUpdates::Count(BatchedEvent event, BatchCallback callback) {
    const Group* group = Find(event, callback);
    // Three slots with one hole and one entity waiting count as 3 + 1 - 1 = 3.
    return group == nullptr ? 0 : static_cast<int>(group->entities.size() + group->added.size()) - group->holes;
}

void BatchedUpdates::Step(BatchedEvent event) {
    Batches& b = B();
    ++b.stepping;
    // Groups added by a callback wait for the next step; indices stay valid
    // as the group list may grow.
    const size_t groups = b.groups.size();
    for (size_t g = 0; g < groups; ++g) {
        if (b.groups[g].event != event) continue;
        // The live slots: adds wait in their own list, removals leave nulls,
        // so the span stays valid under the callback.
        const std::vector<IEntityIndex*>& entities = b.groups[g].entities;
        // The count is of slots, nulls included, so callbacks must skip null entries. A group left
        // empty is still called, with a count of 0.
        b.groups[g].callback(std::span<IEntityIndex* const>(entities), static_cast<int>(entities.size()), event);
    }
    --b.stepping;
    // An inner Step must not settle, since an outer callback may still hold a span. All groups are
    // visited because a callback can change groups of other events too.
    if (b.stepping == 0)
        for (Group& group : b.groups) Settle(group);
}

} // namespace engine
