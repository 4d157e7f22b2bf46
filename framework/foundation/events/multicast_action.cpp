#include "framework/foundation/events/multicast_action.h"

namespace kestrun::detail {

namespace {

// The list to change: a fresh one, or a private copy of a shared one.
ActionList& Writable(ActionList*& list) {
    if (list == nullptr) {
        list = new ActionList();
    } else if (list->holders > 1) {
        auto* copy = new ActionList{list->entries, 1};
        ReleaseActionList(list);
        list = copy;
    }
    return *list;
}

} // namespace

void DeleteActionList(ActionList* list) { delete list; }

void SubscribeActionSlot(ActionList*& list, ActionSlot&& slot) { Writable(list).entries.push_back(std::move(slot)); }

void UnsubscribeActionSlot(ActionList*& list, const ActionSlot& slot) {
    const std::vector<ActionSlot>& entries = list->entries;
    for (size_t i = entries.size(); i-- > 0;) {
        if (entries[i] == slot) {
            std::vector<ActionSlot>& writable = Writable(list).entries;
            writable.erase(writable.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

bool ContainsActionSlot(const ActionList* list, const ActionSlot& slot) {
    if (list == nullptr) return false;
    for (const ActionSlot& entry : list->entries)
        if (entry == slot) return true;
    return false;
}

} // namespace kestrun::detail
