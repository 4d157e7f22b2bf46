#pragma once
// The spinning level's list: its spinning pins and its people. At its
// initialisation every collider of every person is set to ignore the pins'
// colliders, so a person is never knocked over by a pin itself, only by
// what the ropes swing. The spinning level's ending condition reads the
// people through ISpinMapView.
//
//   SpinMapData::Instance()->StopTargets();   // the people, a destroyed one as null

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/physics/collider.h"
#include "game/rope/drawing/rope_pin.h"
#include "game/rope/mechanisms/human_spin_level_stop_target.h"
#include "game/rope/rope_views.h"
#include "studio/scene/singleton_behaviour.h"

namespace game {

class SpinMapData : public velmor::SingletonBehaviour<SpinMapData>, public ISpinMapView {
public:
    std::vector<engine::Ref<RopePin>> SpinningPins;
    std::vector<engine::Ref<HumanSpinLevelStopTarget>> StopTargets_;
    std::vector<engine::Ref<engine::Collider>> PinColliders;

    void Initialize() override;
    // Every spinning person in the loaded scenes, for authoring.
    void RefreshStopTargets();
    std::vector<const ISpinPersonView*> StopTargets() const override;

    static void Describe(engine::TypeBuilder<SpinMapData>& t);
};

} // namespace game
