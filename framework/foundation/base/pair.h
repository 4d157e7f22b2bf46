#pragma once
// Authored key and value side by side, for lists that read like tables.

#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

template <class TKey, class TValue>
struct Pair {
    TKey Key{};
    TValue Value{};

    static void Describe(engine::TypeBuilder<Pair>& t) {
        t.template Field<&Pair::Key>("Key").template Field<&Pair::Value>("Value");
    }
};

struct SceneObjectStringPair : Pair<std::string, std::vector<engine::Ref<engine::SceneObject>>> {
    static void Describe(engine::TypeBuilder<SceneObjectStringPair>& t) {
        t.Base<Pair<std::string, std::vector<engine::Ref<engine::SceneObject>>>>();
    }
};

} // namespace kestrun
