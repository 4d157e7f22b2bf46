/*
 * Builds a separate runnable sweep from the configuration held inside a factory. Create drives the
 * steps: the shape's override makes the concrete instance, fills its shape fields and points asset
 * at the factory's own member, and the shared settings are then copied from there. Only the
 * override knows the concrete type; Create works through the base.
 */
#include "framework/detection/sweeps/frame_detection_factory.h"

namespace kestrun {

std::shared_ptr<IFrameHitDetection> FrameDetectionFactory::Create() {
    const BaseFrameHitDetection* asset = nullptr;
    std::shared_ptr<BaseFrameHitDetection> instance;
    CreateSpecificDetection(asset, instance);
    // An override that leaves either pointer unset makes Create return null, which
    // FrameDetectionWorker checks for before it uses the sweep.
    if (instance == nullptr || asset == nullptr) return nullptr;
    instance->CopySettingsFrom(*asset);
    return instance;
}

void BoxFrameHitDetectionFactory::CreateSpecificDetection(const BaseFrameHitDetection*& asset,
                                                          std::shared_ptr<BaseFrameHitDetection>& instance) {
    auto made = std::make_shared<BoxFrameHitDetection>();
    // Copied here because CopySettingsFrom takes a BaseFrameHitDetection and so cannot reach
    // HalfExtents.
    made->HalfExtents = frameHitDetection_.HalfExtents;
    // Borrowed, not owned: it points into this factory and is read only until Create returns.
    asset = &frameHitDetection_;
    instance = std::move(made);
}

void SphereFrameHitDetectionFactory::CreateSpecificDetection(const BaseFrameHitDetection*& asset,
                                                             std::shared_ptr<BaseFrameHitDetection>& instance) {
    auto made = std::make_shared<SphereFrameHitDetection>();
    made->Radius = frameHitDetection_.Radius;
    asset = &frameHitDetection_;
    instance = std::move(made);
}

void ConeFrameHitDetectionFactory::CreateSpecificDetection(const BaseFrameHitDetection*& asset,
                                                           std::shared_ptr<BaseFrameHitDetection>& instance) {
    auto made = std::make_shared<ConeFrameHitDetection>();
    made->Radius = frameHitDetection_.Radius;
    // Each further cone field needs its own line here, or instances would run with that field's
    // default.
    made->Angle = frameHitDetection_.Angle;
    asset = &frameHitDetection_;
    instance = std::move(made);
}

void BoxFrameHitDetectionFactory::Describe(engine::TypeBuilder<BoxFrameHitDetectionFactory>& t) {
    t.Base<FrameDetectionFactory>().Field<&BoxFrameHitDetectionFactory::frameHitDetection_>(
        "_frameHitDetection", engine::FieldAccess::Private);
}

void SphereFrameHitDetectionFactory::Describe(engine::TypeBuilder<SphereFrameHitDetectionFactory>& t) {
    t.Base<FrameDetectionFactory>().Field<&SphereFrameHitDetectionFactory::frameHitDetection_>(
        "_frameHitDetection", engine::FieldAccess::Private);
}

void ConeFrameHitDetectionFactory::Describe(engine::TypeBuilder<ConeFrameHitDetectionFactory>& t) {
    t.Base<FrameDetectionFactory>().Field<&ConeFrameHitDetectionFactory::frameHitDetection_>(
        "_frameHitDetection", engine::FieldAccess::Private);
}

} // namespace kestrun
