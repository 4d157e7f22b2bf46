#include "engine/graph/graph_variable.h"

#include <algorithm>
#include <vector>

#include "engine/core/signals/signal.h"

namespace engine {

// The signal calls each listener through its address, which stays put while
// it is listed; a listener removed during a change may be the one running,
// so it is freed once the outermost change is told.
struct GraphVariableBase::Listeners {
    using Changed = Signal<const Boxed&>;

    Changed changed;
    std::vector<std::pair<Changed::Id, std::unique_ptr<Listener>>> listening;
    std::vector<std::unique_ptr<Listener>> retired;

    static void Call(void* listener, const Boxed& value) { (*static_cast<Listener*>(listener))(value); }

    void FreeRetired() {
        if (!changed.raising()) retired.clear();
    }
};

GraphVariableBase::~GraphVariableBase() = default;

int GraphVariableBase::AddValueChangedListener(Listener listener) {
    if (listeners_ == nullptr) listeners_ = std::make_shared<Listeners>();
    auto held = std::make_unique<Listener>(std::move(listener));
    const Listeners::Changed::Id id = listeners_->changed.Add(&Listeners::Call, held.get());
    listeners_->listening.emplace_back(id, std::move(held));
    listening_ = listeners_->listening.size();
    return static_cast<int>(id);
}

void GraphVariableBase::RemoveValueChangedListener(int id) {
    if (listeners_ == nullptr || id <= 0) return;
    Listeners& l = *listeners_;
    const auto found = std::find_if(l.listening.begin(), l.listening.end(),
                                    [id](const auto& entry) { return entry.first == static_cast<Listeners::Changed::Id>(id); });
    if (found == l.listening.end()) return;
    l.changed.Remove(found->first);
    l.retired.push_back(std::move(found->second));
    l.listening.erase(found);
    listening_ = l.listening.size();
    l.FreeRetired();
}

void GraphVariableBase::RaiseValueChanged(const Boxed& value) {
    if (listeners_ == nullptr) return;
    const std::shared_ptr<Listeners> keep = listeners_;
    // Frees what was removed during the change, also when a listener throws.
    struct AfterRaise {
        Listeners& l;
        ~AfterRaise() { l.FreeRetired(); }
    } after{*keep};
    keep->changed.Raise(value);
}

} // namespace engine
