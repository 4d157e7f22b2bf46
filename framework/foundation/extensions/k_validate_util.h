#pragma once
// Validation helpers for authored lists of engine objects.

#include <algorithm>
#include <vector>

#include "engine/core/objects/object.h"

namespace kestrun {

struct KValidateUtil final {
    KValidateUtil() = delete;

    // Removes, in place, every element that is not a T (nulls too, and
    // destroyed objects held by Ref); the survivors keep their order.
    template <class T, class E>
    static void ValidateObjectListForType(std::vector<E>& list) {
        std::erase_if(list, [](const E& element) {
            engine::Object* object = ObjectOf(element);
            return object == nullptr || dynamic_cast<T*>(object) == nullptr;
        });
    }

private:
    template <class X>
    static engine::Object* ObjectOf(const engine::Ref<X>& ref) {
        return ref.get();
    }
    template <class X>
    static engine::Object* ObjectOf(X* object) {
        return object;
    }
};

} // namespace kestrun
