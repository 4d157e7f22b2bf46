#pragma once
// The callbacks run after each step's integration (internal to this folder).
// They sit on a Signal, so a step walks them in place: nothing is copied or
// allocated per step. They live outside the world, so a hook that resets the
// engine leaves the list it is being called from intact.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/signal.h"

namespace engine::physics_detail {

class AfterStepHooks {
public:
    static AfterStepHooks& Get();

    int Add(std::function<void(float)> hook);
    void Remove(int id);
    void Clear();
    // The hooks present when the run starts and not removed by then, in the order added.
    void Run(float dt);

private:
    using Hook = std::function<void(float)>;
    static void Call(void* hook, float dt) { (*static_cast<Hook*>(hook))(dt); }
    void Retire(size_t index);

    Signal<float> signal_;
    std::vector<std::pair<int, std::unique_ptr<Hook>>> hooks_;
    // Removed while running, perhaps from inside themselves: freed once the run is over.
    std::vector<std::unique_ptr<Hook>> retired_;
};

} // namespace engine::physics_detail
