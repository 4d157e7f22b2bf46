#pragma once
// What the list nodes need of an element type T, as plain functions over
// an erased list (the framework's ICallbackedList<T>), so each list node is
// one class for every element type:
//
//   const ListForm& form = ListFormOf<int>();   // made in list_node_types.cpp
//   form.count(list.get());
//
// The list itself is pulled from the "IList" port and held as an untyped
// shared pointer to its ICallbackedList<T>.

#include <memory>

#include "engine/core/types/type_info.h"
#include "engine/graph/graph_ports.h"

namespace kestrun {

class ListEventNode;

struct ListForm {
    const engine::TypeInfo& (*element)() = nullptr;
    const engine::TypeInfo& (*listPort)() = nullptr;
    // The list the port yields, or null.
    std::shared_ptr<void> (*pullList)(const engine::ValueInputPort& port) = nullptr;
    int (*count)(const void* list) = nullptr;
    // The list's own bounds check raises its out-of-range error.
    void (*get)(const void* list, int index, void* out) = nullptr;
    void (*addFrom)(void* list, const engine::ValueInputPort& element) = nullptr;
    void (*removeFrom)(void* list, const engine::ValueInputPort& element) = nullptr;
    // Adds or removes node's handler on the list's added or removed event.
    void (*listen)(void* list, ListEventNode* node, bool added, bool on) = nullptr;
};

template <class T>
const ListForm& ListFormOf();

} // namespace kestrun
