#pragma once
// Deep copies of values known only at run time, by walking their described
// fields:
//
//   Boxed copy = LazyCloner::CloneRecursively(Boxed::Of(settings));
//
// Engine objects and strings are shared, numbers copied, callbacks left as
// the copy's construction made them; arrays, lists, sets, dictionaries and
// other classes are rebuilt. Meant for small plain data copied at set-up,
// not for every frame: nothing is cached.
//
// A null is copied as null. Each element of a collection is judged by
// itself (numbers and strings taken over, anything else cloned). A value
// that leads back to itself stops the clone instead of recursing for ever:
// the error "<outermost field> could not be cloned!" is logged once and the
// clone answers null (CopyEngineObject keeps what it copied so far).
// Other failures stop the whole clone with InvalidOperationError:
//   "Object type = <type>, fieldType = <field type> <field> could not be set!"
//   "<field> could not be cloned!"  (the outermost field; the cause is nested)

#include "engine/core/types/boxed.h"
#include "engine/core/types/type_info.h"

namespace engine {
class Object;
}

namespace kestrun {

struct LazyCloner {
    static engine::Boxed CloneRecursively(const engine::Boxed& obj);
    // Copies the fields of clonedType (a type of both objects) from copied
    // into target, by the field rules of CloneRecursively; target keeps its
    // identity. ArgumentError when either object is not a clonedType.
    static void CopyEngineObject(const engine::Object* copied, engine::Object* target,
                                 const engine::TypeInfo& clonedType);
};

} // namespace kestrun
