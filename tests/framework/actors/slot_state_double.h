#pragma once
// A stand-in for the game's slot states: it journals its enter, runs an
// optional action there, and finishes on entry, after some frames, or never.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/loop/routine.h"
#include "framework/actors/core/state_components/mono_state_component.h"

namespace kestrun::test_support {

class SlotState : public MonoStateComponent {
public:
    // -1: never; 0: inside the enter; n: n frames after it.
    int finishAfterFrames = -1;
    std::function<void()> onEnter;
    std::vector<std::string>* journal = nullptr;

    static void Describe(engine::TypeBuilder<SlotState>& t) { t.Base<MonoStateComponent>(); }

protected:
    void OnAnyEnter() override {
        if (journal != nullptr) journal->push_back(name());
        if (onEnter) onEnter();
        if (finishAfterFrames == 0) FinishIfNot();
        if (finishAfterFrames > 0) StartRoutine(FinishLater(finishAfterFrames));
    }

private:
    engine::Routine FinishLater(int frames) {
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
        FinishIfNot();
    }
};

} // namespace kestrun::test_support
