#pragma once
// Empties the persistent extra rope whenever the reset event is raised while
// the remote switch "reset each level" is on; with the switch off the extra
// rope carries over from level to level.
//
//   {"class": "PersistantExtraRopeRemoteController", "fields": {"ExtraRopeAmountCVK": {...},
//     "ResetExtraRopeEachLevelCVK": {...}, "ResetEventSignal": "events/LevelLoaded"}}
//
// The switch is read at each raise, so a remote value that arrives after
// start-up still counts.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/flow/application_listener.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

class PersistantExtraRopeRemoteController : public kestrun::ZidazizApplicationBehaviour {
public:
    kestrun::VarField<kestrun::floatCVK> ExtraRopeAmountCVK;
    kestrun::VarField<kestrun::boolCVK> ResetExtraRopeEachLevelCVK;
    engine::Ref<kestrun::EventSignalContainer<>> ResetEventSignal;

    void OnApplicationPrepare(bool wasPrepared) override;
    void ResetExtraRope();

    static void Describe(engine::TypeBuilder<PersistantExtraRopeRemoteController>& t);

protected:
    void OnValidDestroy() override;

private:
    engine::Ref<kestrun::EventSignalContainer<>> subscribed_;
};

} // namespace game
