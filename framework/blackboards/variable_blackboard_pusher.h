#pragma once
// Copies every value of a local blackboard into the global blackboard
// registered under _blackboardKey, in the source's key order: the target's
// variable for each key gets the value, or is created with it. Values are
// copied (a reference-type value as the same reference); no variable object
// is shared, so the two sides change independently afterwards.
//
//   pusher->Push();
//   InvokeActionKey(pusher->sceneObject(), pushKey);   // the same, by action key
//
// With _alsoInitializeVB the source's standard initialisation runs before
// each push. A key that names no registered blackboard pushes nothing, does
// not initialise the source and does not count (logged).

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/blackboards/base_variable_blackboard.h"
#include "framework/blackboards/blackboard_key.h"
#include "framework/foundation/events/action_key.h"

namespace kestrun {

class VariableBlackboardPusher : public engine::Component, public IActionKeyInvokable<> {
public:
    void Push();
    // Pushes when key is _pushKey itself; any other key (or none) does nothing.
    void Invoke(ActionKey<>* key) override;

    // Completed pushes; nothing in the system reads it.
    int32_t PushedCount() const { return _pushedCount; }

    // --- authored settings
    void SetPushKey(ActionKey<>* key) { _pushKey = key; }
    void SetBlackboardKey(BlackboardKey* key) { _blackboardKey = key; }
    void SetBaseVariableBlackboard(BaseVariableBlackboard* source) { _baseVariableBlackboard = source; }
    void SetAlsoInitializeVB(bool on) { _alsoInitializeVB = on; }

    static void Describe(engine::TypeBuilder<VariableBlackboardPusher>& t);

private:
    engine::Ref<ActionKey<>> _pushKey;
    engine::Ref<BlackboardKey> _blackboardKey;
    engine::Ref<BaseVariableBlackboard> _baseVariableBlackboard;
    bool _alsoInitializeVB = false;
    int32_t _pushedCount = 0;
};

} // namespace kestrun
