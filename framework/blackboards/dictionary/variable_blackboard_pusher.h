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

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/foundation/events/action_key.h"

namespace kestrun {

class VariableBlackboardPusher : public engine::Component, public IActionKeyInvokable<> {
public:
    void Push();
    // Pushes when key is _pushKey itself; any other key (or none) does nothing.
    void Invoke(ActionKey<>* key) override;

    // Completed pushes; nothing in the system reads it.
    int32_t PushedCount() const { return pushedCount_; }

    // --- authored settings
    void SetPushKey(ActionKey<>* key) { pushKey_ = key; }
    void SetBlackboardKey(BlackboardKey* key) { blackboardKey_ = key; }
    void SetBaseVariableBlackboard(BaseVariableBlackboard* source) { baseVariableBlackboard_ = source; }
    void SetAlsoInitializeVB(bool on) { alsoInitializeVB_ = on; }

    static void Describe(engine::TypeBuilder<VariableBlackboardPusher>& t);

private:
    engine::Ref<ActionKey<>> pushKey_;
    engine::Ref<BlackboardKey> blackboardKey_;
    engine::Ref<BaseVariableBlackboard> baseVariableBlackboard_;
    bool alsoInitializeVB_ = false;
    int32_t pushedCount_ = 0;
};

} // namespace kestrun
