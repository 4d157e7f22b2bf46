#pragma once
// The three sweep shapes: a box turned by each sample's rotation, a
// sphere, and a cone (a sphere whose hits must also lie within Angle of the
// sample's forward axis).
//
//   ConeFrameHitDetection cone;
//   cone.Radius.SetDefaultValue(2.0f);
//   cone.Angle.SetDefaultValue(30.0f);   // from the axis: half the opening
//
// The sphere and the cone key a sample's hit slot by the first equal
// sample, the box by the sample's place in the run.

#include "framework/detection/sweeps/base_frame_hit_detection.h"

namespace kestrun {

class BoxFrameHitDetection : public BaseFrameHitDetection {
public:
    AssetRelationVariableField<Vector3CVK> HalfExtents;

    void UpdateParameters(IVariableBlackboard* bb, IRelationObject* relationObject) override;
    // Debug drawing belongs to the editor tools.
    void DrawGizmos(engine::Color color) override { (void)color; }

    static void Describe(engine::TypeBuilder<BoxFrameHitDetection>& t);

protected:
    int Query(const DetectionTransform& sample) override;
};

class SphereFrameHitDetection : public BaseFrameHitDetection {
public:
    AssetRelationVariableField<floatCVK> Radius;

    void UpdateParameters(IVariableBlackboard* bb, IRelationObject* relationObject) override;
    void DrawGizmos(engine::Color color) override { (void)color; }

    static void Describe(engine::TypeBuilder<SphereFrameHitDetection>& t);

protected:
    int Query(const DetectionTransform& sample) override;
    int SlotIndexOf(int index) const override { return FirstEqualSample(index); }
};

class ConeFrameHitDetection : public BaseFrameHitDetection {
public:
    AssetRelationVariableField<floatCVK> Radius;
    AssetRelationVariableField<floatCVK> Angle;

    void UpdateParameters(IVariableBlackboard* bb, IRelationObject* relationObject) override;
    void DrawGizmos(engine::Color color) override { (void)color; }

    // Strictly inside: a point at exactly maxDistance or maxAngle is out.
    static bool IsPointInsideCone(engine::Vector3 point, engine::Vector3 coneOrigin, engine::Vector3 coneDirection,
                                  float maxAngle, float maxDistance);

    static void Describe(engine::TypeBuilder<ConeFrameHitDetection>& t);

protected:
    int Query(const DetectionTransform& sample) override;
    bool Keeps(const engine::Collider* collider, const DetectionTransform& sample) const override;
    int SlotIndexOf(int index) const override { return FirstEqualSample(index); }
};

} // namespace kestrun
