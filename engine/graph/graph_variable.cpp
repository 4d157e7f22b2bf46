#include "engine/graph/graph_variable.h"

#include <algorithm>

namespace engine {

int GraphVariableBase::AddValueChangedListener(Listener listener) {
    const int id = nextListenerId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void GraphVariableBase::RemoveValueChangedListener(int id) {
    auto found = std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
    if (found != listeners_.end()) listeners_.erase(found);
}

void GraphVariableBase::RaiseValueChanged(const Boxed& value) {
    // A snapshot: listeners may add or remove listeners while called.
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& entry : snapshot) entry.listener(value);
}

} // namespace engine
