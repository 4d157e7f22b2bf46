#pragma once
// The key class of a character's body-part list, which the dying and
// reviving states switch on and off.

#include "framework/detection/ownership/character_body_part.h"
#include "framework/variables/collections/collection_keys.h"
#include "framework/variables/keys/key_class_macros.h"

namespace kestrun {

KESTRUN_DECLARE_KEY_ON(ListCharacterBodyPartCVK, PLAIN, ListCustomVariableKey<engine::Ref<CharacterBodyPart>>)

} // namespace kestrun
