#pragma once
// A rope's rest shape: a path of named control points sampled into particles
// one element length apart, plus a pool of spare particles the length cursor
// can bring in. Neighbouring particles rest 2 x thickness apart (they
// touch); resolution sets how finely the path is sampled to place them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/loop/routine.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "engine/core/objects/serialization_callbacks.h"
#include "engine/math/vector3.h"

namespace engine {

struct RopeControlPoint {
    std::string name;
    Vector3 position{};
    Vector3 inTangent{};
    Vector3 outTangent{};
    Vector3 normal{0, 1, 0};
    float mass = 0.1f;
    float rotationalMass = 0.1f;
    float thickness = 1.0f;
    int32_t filter = static_cast<int32_t>(0xFFFF0000u | 1u);
    Color color{1, 1, 1, 1};

    // Content: position in the rope object's local space; each tangent is
    // relative to its own point (the Bezier handles sit at position + tangent).
    static void Describe(TypeBuilder<RopeControlPoint>& t) {
        t.ValueType()
            .Field<&RopeControlPoint::name>("name")
            .Field<&RopeControlPoint::position>("position")
            .Field<&RopeControlPoint::inTangent>("inTangent")
            .Field<&RopeControlPoint::outTangent>("outTangent")
            .Field<&RopeControlPoint::normal>("normal")
            .Field<&RopeControlPoint::mass>("mass")
            .Field<&RopeControlPoint::rotationalMass>("rotationalMass")
            .Field<&RopeControlPoint::thickness>("thickness")
            .Field<&RopeControlPoint::filter>("filter")
            .Field<&RopeControlPoint::color>("color");
    }
};

// The path of a blueprint; changes are announced by FlushEvents.
class RopePath {
public:
    void Clear() { points_.clear(); }
    void AddControlPoint(Vector3 position, Vector3 inTangent, Vector3 outTangent, Vector3 normal, float mass,
                         float rotationalMass, float thickness, int32_t filter, Color color, std::string name);
    void FlushEvents() { ++version_; }
    const std::vector<RopeControlPoint>& points() const { return points_; }
    uint32_t version() const { return version_; }

    static void Describe(TypeBuilder<RopePath>& t) {
        t.ValueType().Field<&RopePath::points_>("points", FieldAccess::Private);
    }

private:
    std::vector<RopeControlPoint> points_;
    uint32_t version_ = 0;
};

// Read from content ("path": {"points": [...]}), a blueprint with two or
// more control points generates its particles once its fields are set.
class RopeBlueprint final : public DataAsset, public ISerializationCallbackReceiver {
public:
    float thickness = 0.05f;
    float resolution = 0.2f;
    int pooledParticles = 0;
    // A larger pool from content is clamped (a million particles is about 24 MB a rope).
    static constexpr int kMaxPooledParticles = 100000;
    RopePath path;

    // Particles in rest pose, local to the rope object: the active ones along
    // the path first, then the pool (placed at the path's start).
    const std::vector<Vector3>& positions() const { return positions_; }
    const std::vector<float>& invMasses() const { return invMasses_; }
    const std::vector<int32_t>& filters() const { return filters_; }
    const std::vector<float>& radii() const { return radii_; }
    int particleCount() const { return static_cast<int>(positions_.size()); }
    int activeParticleCount() const { return activeCount_; }
    // Distance between neighbouring particles at rest.
    float elementLength() const;
    float restLength() const { return restLength_; }
    bool generated() const { return generated_; }
    uint32_t generation() const { return generation_; }

    // Builds the particles now.
    void GenerateImmediate();
    // The same, a few path segments per frame; ends when the particles exist.
    Routine Generate();

    static void Describe(TypeBuilder<RopeBlueprint>& t) {
        t.Base<DataAsset>()
            .Field<&RopeBlueprint::thickness>("thickness")
            .Field<&RopeBlueprint::resolution>("resolution")
            .Field<&RopeBlueprint::pooledParticles>("pooledParticles")
            .Field<&RopeBlueprint::path>("path");
    }
    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override;

private:
    void BeginGeneration();
    void SampleSegment(size_t segment);
    void FinishGeneration();

    std::vector<Vector3> samples_; // the path, densely sampled
    std::vector<Vector3> positions_;
    std::vector<float> invMasses_;
    std::vector<int32_t> filters_;
    std::vector<float> radii_;
    float restLength_ = 0.0f;
    int activeCount_ = 0;
    uint32_t generation_ = 0;
    bool generated_ = false;
};

} // namespace engine
