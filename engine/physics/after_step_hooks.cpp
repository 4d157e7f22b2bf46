#include "engine/physics/after_step_hooks.h"

#include <algorithm>

namespace engine::physics_detail {

AfterStepHooks& AfterStepHooks::Get() {
    // Never destroyed: a hook may hold objects whose own teardown has run by exit.
    static AfterStepHooks* hooks = new AfterStepHooks();
    return *hooks;
}

int AfterStepHooks::Add(std::function<void(float)> hook) {
    auto stored = std::make_unique<Hook>(std::move(hook));
    const int id = static_cast<int>(signal_.Add(&AfterStepHooks::Call, stored.get()));
    hooks_.emplace_back(id, std::move(stored));
    return id;
}

void AfterStepHooks::Remove(int id) {
    auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const auto& entry) { return entry.first == id; });
    if (it == hooks_.end()) return;
    signal_.Remove(static_cast<Signal<float>::Id>(id));
    Retire(static_cast<size_t>(it - hooks_.begin()));
}

void AfterStepHooks::Clear() {
    signal_.Clear();
    while (!hooks_.empty()) Retire(hooks_.size() - 1);
}

void AfterStepHooks::Retire(size_t index) {
    if (signal_.raising()) retired_.push_back(std::move(hooks_[index].second));
    hooks_.erase(hooks_.begin() + static_cast<std::ptrdiff_t>(index));
}

void AfterStepHooks::Run(float dt) {
    signal_.Raise(dt);
    if (!signal_.raising()) retired_.clear();
}

} // namespace engine::physics_detail
