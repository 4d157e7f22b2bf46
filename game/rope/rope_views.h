#pragma once
// What the game's ending conditions read from the rope gameplay, one
// question per class they watch:
//
//   IStopTargetView       a hazard: IsStopped()                 (StopTarget)
//   IHitTargetsView       the protected targets: DidFailed()   (HitTargetsManager)
//   ISpinPersonView       a spinning person: IsDead()          (HumanSpinLevelStopTarget)
//   ISpinMapView          the spinning level's people          (SpinMapData's StopTargets)
//
// Why views instead of the classes: the conditions need one read each and
// nothing else, and content names the implementing components; a test can
// stand in for a hazard with a component of a few lines.

#include <vector>

#include "engine/core/types/type_builder.h"

namespace game {

class IStopTargetView {
public:
    virtual ~IStopTargetView() = default;
    // Asks the hazard (a car reads its body), so not a const read.
    virtual bool IsStopped() = 0;
    // False once the hazard has ended its run (a person who gave up): from
    // then on it answers IsStopped false, and a stop seen before still holds.
    virtual bool IsRunning() { return true; }
    static void Describe(engine::TypeBuilder<IStopTargetView>& t) { t.Interface(); }
};

class IHitTargetsView {
public:
    virtual ~IHitTargetsView() = default;
    // Some protected target has been hit.
    virtual bool DidFailed() const = 0;
    static void Describe(engine::TypeBuilder<IHitTargetsView>& t) { t.Interface(); }
};

class ISpinPersonView {
public:
    virtual ~ISpinPersonView() = default;
    virtual bool IsDead() const = 0;
    static void Describe(engine::TypeBuilder<ISpinPersonView>& t) { t.Interface(); }
};

class ISpinMapView {
public:
    virtual ~ISpinMapView() = default;
    // The level's spinning people, in order; a destroyed one reads null.
    virtual std::vector<const ISpinPersonView*> StopTargets() const = 0;
    static void Describe(engine::TypeBuilder<ISpinMapView>& t) { t.Interface(); }
};

} // namespace game
