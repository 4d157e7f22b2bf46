#pragma once
// Sits on a zone that carries a TriggerDetector and tells the objects that
// move through it, through their TriggerDetectorInverse, with the zone's
// own collider as the other collider:
//
//   auto* notifier = zone->AddComponent<TriggerDetectorInverseNotifier>();
//   notifier->allowedTagList().push_back("Player");   // empty lets nothing through
//
// It listens to the detector's plain events, so the detector's default
// events must stay on.

#include <string>
#include <vector>

#include "engine/core/containers/ordered_set.h"
#include "engine/core/types/type_builder.h"
#include "engine/physics/collider.h"

namespace kestrun {

class TriggerDetector;

class TriggerDetectorInverseNotifier : public engine::Component {
public:
    void Start() override;
    void OnDestroy(bool applicationQuitting) override;

    std::vector<std::string>& allowedTagList() { return allowedTagList_; }

    static void Describe(engine::TypeBuilder<TriggerDetectorInverseNotifier>& t);

private:
    void OnZoneEnter(engine::Collider* other);
    void OnZoneExit(engine::Collider* other);

    std::vector<std::string> allowedTagList_;
    engine::Ref<TriggerDetector> triggerDetector_;
    engine::Ref<engine::Collider> collider_;
    engine::OrderedSet<std::string> allowedTagSet_;
    bool isInitialized_ = false;
};

} // namespace kestrun
