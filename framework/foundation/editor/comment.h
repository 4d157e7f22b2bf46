#pragma once
// A note on a scene object for whoever edits the scene, with the kind of
// message box the inspector shows it in.

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class Comment final : public engine::Component {
public:
    std::string text;
    int msg_type = 0;

    static void Describe(engine::TypeBuilder<Comment>& t) {
        t.Base<engine::Component>().Field<&Comment::text>("text").Field<&Comment::msg_type>("msg_type");
    }
};

} // namespace kestrun
