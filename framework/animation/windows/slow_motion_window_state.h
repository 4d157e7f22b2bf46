#pragma once
// The window state that changes a play data's playback speed for the
// length of a window: at its start Speed = the speed captured at enter x
// the multiplier read then; at its end and at exit the captured speed is
// put back. Speed reaches the playing state the next time the play data is
// played or its speed multiplier applied.
//
//   Speed 1.5, multiplier 0.2 -> 0.3 inside the window, 1.5 after it

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/animation/animation_keys.h"
#include "framework/animation/windows/animation_window_state.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

// A shared record: the handlers read these very setups.
struct SlowMoWindowSetup {
    RelationVariableField<floatCVK> SpeedMultiplier;
    RelationVariableField<KinoraPlayDataCVK> PlayData;
    engine::Ref<kestrun::GenericKey> GenericKey;
    float UnmodifiedSpeed = 1.0f;

    static void Describe(engine::TypeBuilder<SlowMoWindowSetup>& t);
};

class AnimationWindowEventSlowMoState : public AnimationWindowRecords<SlowMoWindowSetup, WindowRecordKind::Shared> {
public:
    static void Describe(engine::TypeBuilder<AnimationWindowEventSlowMoState>& t);

protected:
    void ResolveRecord(size_t record) override;
    void RecordStart(size_t record) override;
    void RecordEnd(size_t record) override;
    void ExitBeforeRemoval(size_t record) override { RecordEnd(record); }
};

} // namespace kestrun
