#pragma once
// The data asset that authors one playback: the template play data, the
// root-motion curve data its curves are built from, and magnitudes per
// curve. Nobody plays the template; users take instances, pooled per setup
// or fresh:
//
//   auto play = setup->GetPooledInstance();     // the pool makes one on first use
//   ...
//   setup->ReturnPooledInstance(play);          // not reset: the next play resets it
//   auto own = setup->CreatePlayDataInstance(); // unpooled, for a blackboard variable
//
// The pool table lives for the run (reset between tests). A scene
// component fills it ahead of use; a setup met twice keeps its first pool.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/animation/kinora_play_data.h"
#include "framework/foundation/pools/class_pool.h"

namespace kestrun {

struct MagnitudeEntry {
    std::string ID;
    float Magnitude = 1.0f;

    static void Describe(engine::TypeBuilder<MagnitudeEntry>& t);
};

struct CurveDataEntry {
    std::string ID;
    KeyedCurve Curve;

    static void Describe(engine::TypeBuilder<CurveDataEntry>& t);
};

struct RootMotionCurveData {
    std::vector<CurveDataEntry> Curves;

    static void Describe(engine::TypeBuilder<RootMotionCurveData>& t);
};

class KinoraPlayDataSetup;

class KinoraPlayDataPool : public ClassPool<const KinoraPlayDataSetup*, KinoraPlayData> {
protected:
    Value CloneOperation() override;
};

using KinoraPlayDataPools = ClassPoolDictionary<const KinoraPlayDataSetup*, KinoraPlayData, KinoraPlayDataPool>;

class KinoraPlayDataSetup : public engine::DataAsset {
public:
    using CurveExtractor = std::function<RootMotionCurveData(KinoraPlayDataSetup&, const std::string&)>;

    std::vector<MagnitudeEntry> Magnitudes;
    RootMotionCurveData RootMotionCurves;
    bool PlayDataUsesCustomRootMotion = false;
    // Installed by authoring tools; empty at run time.
    CurveExtractor editorExtractRootMotionCurves;

    KinoraPlayDataSetup* Self() { return this; }
    // The authored template; never played.
    KinoraPlayData* PlayData() const { return kinoraPlayData_.get(); }
    const KinoraTransition& AssetTransition() const;
    std::shared_ptr<KinoraPlayData> CreatePlayDataInstance() const;
    std::shared_ptr<KinoraPlayData> GetPooledInstance() const;
    void ReturnPooledInstance(const std::shared_ptr<KinoraPlayData>& playData) const;
    void ExtractRootMotionCurves(const std::string& propertyNameMustContain);
    void SetCurvesToPlayData(const std::string& rootTName, const std::string& rootQName);

    static void Describe(engine::TypeBuilder<KinoraPlayDataSetup>& t);

private:
    std::shared_ptr<KinoraPlayData> kinoraPlayData_ = std::make_shared<KinoraPlayData>();
};

struct KinoraPlayDataPoolEntry {
    engine::Ref<KinoraPlayDataSetup> Key;
    int InitialCount = 0;
    std::vector<std::shared_ptr<KinoraPlayData>> AlreadyInstantiatedObjects;

    static void Describe(engine::TypeBuilder<KinoraPlayDataPoolEntry>& t);
};

// Fills the pool table from its entries when it is created.
class KinoraPlayDataPoolDictionaryInitializer : public engine::Component {
public:
    std::vector<KinoraPlayDataPoolEntry>& InitializeArgs() { return initializeArgs_; }
    void Awake() override;

    static void Describe(engine::TypeBuilder<KinoraPlayDataPoolDictionaryInitializer>& t);

private:
    std::vector<KinoraPlayDataPoolEntry> initializeArgs_;
};

} // namespace kestrun
