#pragma once
// The destroy subscriptions a state holds on the mains it tracks, so that
// every one is taken back when the state exits or is destroyed.
//
//   watch_.Bind({this, &MyState::OnDestroyMain});
//   watch_.Watch(main);  ...  watch_.Unwatch(main);  ...  watch_.ReleaseAll();

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/actors/core/lookups/actor_keys.h"

namespace kestrun {

class MainDestroyWatch {
public:
    MainDestroyWatch() = default;
    // Subscriptions stay with the state that made them.
    MainDestroyWatch(const MainDestroyWatch&) {}
    MainDestroyWatch& operator=(const MainDestroyWatch&) { return *this; }
    ~MainDestroyWatch() { ReleaseAll(); }

    void Bind(IMainBehaviour::MainAction action) { action_ = std::move(action); }
    void Watch(IMainBehaviour* main) {
        main->SubscribeOnDestroyMain(action_);
        mains_.push_back(main);
    }
    void Unwatch(IMainBehaviour* main) {
        const auto found = std::find(mains_.begin(), mains_.end(), main);
        if (found == mains_.end()) return;
        main->UnsubscribeOnDestroyMain(action_);
        mains_.erase(found);
    }
    void ReleaseAll() {
        for (const MainRef& main : mains_)
            if (IMainBehaviour* live = main.get()) live->UnsubscribeOnDestroyMain(action_);
        mains_.clear();
    }

private:
    IMainBehaviour::MainAction action_;
    std::vector<MainRef> mains_;
};

} // namespace kestrun
