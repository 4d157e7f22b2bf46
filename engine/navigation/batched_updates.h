#pragma once
// Many small entities stepped by one callback per event instead of one
// callback each. An entity joins a group (its callback and event) and
// learns its slot through IEntityIndex; each step the group's callback is
// given the group's entities and their count, even when none are left.
// An entity removed during a step leaves a null slot for the rest of that
// step (callbacks skip nulls); one added waits for the next step.
//
//   BatchedUpdates::Add(calculator, BatchedEvent::FixedUpdate, &Calculator::UpdateBatched);

#include <span>

namespace engine {

enum class BatchedEvent { FixedUpdate, Update };

class IEntityIndex {
public:
    virtual ~IEntityIndex() = default;
    virtual int EntityIndex() const = 0;
    virtual void SetEntityIndex(int index) = 0;
};

using BatchCallback = void (*)(std::span<IEntityIndex* const> entities, int count, BatchedEvent event);

class BatchedUpdates {
public:
    static void Add(IEntityIndex& entity, BatchedEvent event, BatchCallback callback);
    static void Remove(IEntityIndex& entity, BatchedEvent event, BatchCallback callback);
    static int Count(BatchedEvent event, BatchCallback callback);
    // Runs every group of the event now (the loop does: FixedUpdate after
    // each physics step, Update once per frame after Update).
    static void Step(BatchedEvent event);
};

} // namespace engine
