#pragma once
// The editor's checks of one push, a pusher's single push or one entry: a
// message per field (empty when the field is valid), and the replacement of
// a scene object by its component where the key wants that component.
//
//   ObjectPushCheck check = CheckObjectPush(key, isListPush, value, list);
//   if (!check.key.empty()) ShowError("key", check.key);
//
// The checks never run while playing and change nothing a push does.

#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "framework/variables/keys/custom_variable_key.h"

namespace kestrun {

struct ObjectPushCheck {
    std::string key;
    std::string value;
    std::string list;
};

ObjectPushCheck CheckObjectPush(const CustomVariableKey<>* key, bool isListPush, engine::Ref<engine::Object>& value,
                                std::vector<engine::Ref<engine::Object>>& list);

} // namespace kestrun
