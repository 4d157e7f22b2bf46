#pragma once
// Factories of sweeps: the authored detection of each factory is only the
// configuration; every user gets its own instance to run.
//
//   std::shared_ptr<IFrameHitDetection> sweep = sphereFactory->Create();
//
// Create copies the shape's own fields and then the shared settings, in
// the order the shared settings are listed.

#include <memory>

#include "engine/core/types/type_builder.h"
#include "framework/detection/sweeps/frame_hit_shapes.h"
#include "framework/foundation/base/object_factory.h"

namespace kestrun {

class FrameDetectionFactory : public ObjectFactory<std::shared_ptr<IFrameHitDetection>> {
public:
    std::shared_ptr<IFrameHitDetection> Create() override;

    static void Describe(engine::TypeBuilder<FrameDetectionFactory>& t) { t.Base<engine::DataAsset>(); }

protected:
    // A new instance with the shape's own fields copied, and the asset it came from.
    virtual void CreateSpecificDetection(const BaseFrameHitDetection*& asset,
                                         std::shared_ptr<BaseFrameHitDetection>& instance) = 0;
};

class BoxFrameHitDetectionFactory : public FrameDetectionFactory {
public:
    BoxFrameHitDetection& frameHitDetection() { return frameHitDetection_; }
    static void Describe(engine::TypeBuilder<BoxFrameHitDetectionFactory>& t);

protected:
    void CreateSpecificDetection(const BaseFrameHitDetection*& asset,
                                 std::shared_ptr<BaseFrameHitDetection>& instance) override;

private:
    BoxFrameHitDetection frameHitDetection_;
};

class SphereFrameHitDetectionFactory : public FrameDetectionFactory {
public:
    SphereFrameHitDetection& frameHitDetection() { return frameHitDetection_; }
    static void Describe(engine::TypeBuilder<SphereFrameHitDetectionFactory>& t);

protected:
    void CreateSpecificDetection(const BaseFrameHitDetection*& asset,
                                 std::shared_ptr<BaseFrameHitDetection>& instance) override;

private:
    SphereFrameHitDetection frameHitDetection_;
};

class ConeFrameHitDetectionFactory : public FrameDetectionFactory {
public:
    ConeFrameHitDetection& frameHitDetection() { return frameHitDetection_; }
    static void Describe(engine::TypeBuilder<ConeFrameHitDetectionFactory>& t);

protected:
    void CreateSpecificDetection(const BaseFrameHitDetection*& asset,
                                 std::shared_ptr<BaseFrameHitDetection>& instance) override;

private:
    ConeFrameHitDetection frameHitDetection_;
};

} // namespace kestrun
