/*
 * Edits and searches the erased action lists behind MulticastAction. Both edits go through
 * Writable, so a list held by a running invocation or another copy keeps its content. Removal
 * refills first from rest, so an empty first means an empty list.
 */
#include "framework/foundation/events/multicast_action.h"

namespace kestrun::detail {

namespace {

// The list to change: a fresh one, or a private copy of a shared one.
ActionList& Writable(ActionList*& list) {
    if (list == nullptr) {
        list = new ActionList();
    } else if (list->holders > 1) {
        auto* copy = new ActionList{list->first, list->rest, 1};
        ReleaseActionList(list);
        list = copy;
    }
    return *list;
}

} // namespace

void DeleteActionList(ActionList* list) { delete list; }

void SubscribeActionSlot(ActionList*& list, ActionSlot&& slot) {
    ActionList& writable = Writable(list);
    if (writable.first.thunk == nullptr) writable.first = std::move(slot);
    else writable.rest.push_back(std::move(slot));
}

// The list must not be null here; MulticastAction::Unsubscribe checks that.
void UnsubscribeActionSlot(ActionList*& list, const ActionSlot& slot) {
    if (list->first.thunk == nullptr) return;
    // Searching from the back takes the last equal entry: A, B, A without A leaves A, B.
    for (size_t i = list->rest.size(); i-- > 0;) {
        if (list->rest[i] == slot) {
            // A shared list is copied only once a match is found; i stays valid because the copy
            // keeps the order.
            std::vector<ActionSlot>& rest = Writable(list).rest;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
    if (!(list->first == slot)) return;
    ActionList& writable = Writable(list);
    if (writable.rest.empty()) {
        writable.first = ActionSlot{};
        return;
    }
    writable.first = std::move(writable.rest.front());
    writable.rest.erase(writable.rest.begin());
}

bool ContainsActionSlot(const ActionList* list, const ActionSlot& slot) {
    if (list == nullptr || list->first.thunk == nullptr) return false;
    if (list->first == slot) return true;
    for (const ActionSlot& entry : list->rest)
        if (entry == slot) return true;
    return false;
}

} // namespace kestrun::detail
