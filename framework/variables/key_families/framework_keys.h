#pragma once
// Key classes of the framework's own types that exist at this layer. The
// layers above declare theirs the same way, one line each. An interface
// value is held by InterfaceRef, so a variable whose implementer was
// destroyed reads null; the main-keyed dictionaries are shared, as lists are.

#include <memory>

#include "engine/core/objects/interface_ref.h"
#include "framework/foundation/events/action_key_listener.h"
#include "framework/foundation/scene/animation_event_window.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/scene/ik_behaviour.h"
#include "framework/foundation/base/main_behaviour_interface.h"
#include "framework/foundation/input/mobile_joystick.h"
#include "framework/foundation/collections/named_dictionaries.h"
#include "framework/foundation/events/payload_signals.h"
#include "framework/foundation/events/positional_event_registry.h"
#include "framework/foundation/pools/scene_object_group.h"
#include "framework/foundation/pools/scene_object_pool_keeper.h"
#include "framework/foundation/pools/scriptable_object_pool.h"
#include "framework/foundation/input/swipe_input.h"
#include "framework/foundation/services/tag_container.h"
#include "framework/foundation/events/ui_panel_key.h"
#include "framework/variables/contributions/contribution_handlers.h"
#include "framework/variables/keys/key_class_macros.h"
#include "framework/variables/key_families/framework_keys_fwd.h"

namespace kestrun {

using MainToFloatDictionaryRef = std::shared_ptr<MainToFloatDictionary>;
using MainToIntDictionaryRef = std::shared_ptr<MainToIntDictionary>;

// The list is in framework_keys_fwd.h.
KESTRUN_FRAMEWORK_KEYS(KESTRUN_EXTERN_KEY_VALUE)
KESTRUN_FRAMEWORK_KEYS(KESTRUN_DECLARE_ANCHORED_KEY)

} // namespace kestrun

KESTRUN_FRAMEWORK_KEYS(KESTRUN_EXTERN_VALUE_TYPE_OF)
