/*
 * Turns an authored template into playable instances: each request copies the template and stamps
 * the setup's root-motion choice on the copy, either directly or through a pool keyed by the
 * setup's address. On the authoring side an installed extractor fills the curve list, and a
 * separate step scales those curves and writes them into the template, so extraction has to come
 * first. A component hands its setups and counts to the shared pool table when it awakes.
 */
#include "framework/animation/kinora_play_data_setup.h"

namespace kestrun {

void MagnitudeEntry::Describe(engine::TypeBuilder<MagnitudeEntry>& t) {
    t.Field<&MagnitudeEntry::ID>("ID").Field<&MagnitudeEntry::Magnitude>("Magnitude");
}

void CurveDataEntry::Describe(engine::TypeBuilder<CurveDataEntry>& t) {
    t.Field<&CurveDataEntry::ID>("ID").Field<&CurveDataEntry::Curve>("Curve");
}

void RootMotionCurveData::Describe(engine::TypeBuilder<RootMotionCurveData>& t) {
    t.Field<&RootMotionCurveData::Curves>("Curves");
}

KinoraPlayDataPool::Value KinoraPlayDataPool::CloneOperation() {
    // A null key has no template to copy, so the pool gets a default play data rather than a null
    // one.
    const KinoraPlayDataSetup* setup = Key();
    return setup != nullptr ? setup->CreatePlayDataInstance() : std::make_shared<KinoraPlayData>();
}

const KinoraTransition& KinoraPlayDataSetup::AssetTransition() const { return kinoraPlayData_->GetKinoraTransition(); }

std::shared_ptr<KinoraPlayData> KinoraPlayDataSetup::CreatePlayDataInstance() const {
    std::shared_ptr<KinoraPlayData> instance = kinoraPlayData_->CreateInstanceCopy();
    // The choice is kept on the setup, so it replaces whatever the copy brought along from the
    // template.
    instance->UseCustomRootMotion = PlayDataUsesCustomRootMotion;
    return instance;
}

std::shared_ptr<KinoraPlayData> KinoraPlayDataSetup::GetPooledInstance() const {
    return KinoraPlayDataPools::Retrieve(this);
}

void KinoraPlayDataSetup::ReturnPooledInstance(const std::shared_ptr<KinoraPlayData>& playData) const {
    // The pool is found by this setup's address, so an instance has to go back through the setup
    // it was taken from.
    KinoraPlayDataPools::Return(this, playData);
}

void KinoraPlayDataSetup::ExtractRootMotionCurves(const std::string& propertyNameMustContain) {
    // Replaces the whole list, or leaves it alone when no extractor is installed. The template's
    // curves don't change until SetCurvesToPlayData runs.
    if (editorExtractRootMotionCurves)
        RootMotionCurves.Curves = editorExtractRootMotionCurves(*this, propertyNameMustContain).Curves;
}

namespace {

// The first entry with the ID wins. A missing ID and a magnitude of 0 both give 1, so an entry
// left at zero doesn't flatten its curve.
float MagnitudeOf(const std::vector<MagnitudeEntry>& magnitudes, const std::string& id) {
    for (const MagnitudeEntry& entry : magnitudes)
        if (entry.ID == id) return entry.Magnitude == 0.0f ? 1.0f : entry.Magnitude;
    return 1.0f;
}

// Times and scaled values only: the built curve has flat tangents.
KeyedCurve Scaled(const KeyedCurve& source, float factor) {
    // With factor 3, a key at time 0.5 and value 2 becomes time 0.5 and value 6.
    std::vector<CurveKey> keys;
    for (const CurveKey& key : source.Keys()) keys.push_back(CurveKey{key.time, key.value * factor, 0.0f, 0.0f});
    return KeyedCurve(std::move(keys));
}

} // namespace

void KinoraPlayDataSetup::SetCurvesToPlayData(const std::string& rootTName, const std::string& rootQName) {
    KinoraPlayData& data = *kinoraPlayData_;
    KeyedCurve* targets[] = {&data.CustomRootT.X, &data.CustomRootT.Y, &data.CustomRootT.Z, &data.CustomRootQ.X,
                             &data.CustomRootQ.Y, &data.CustomRootQ.Z, &data.CustomRootQ.W};
    // Must stay in the same order as the targets above, since a match at index i writes target i.
    // With rootTName "Root", the entry "Root.y" lands in CustomRootT.Y.
    const std::string names[] = {rootTName + ".x", rootTName + ".y", rootTName + ".z", rootQName + ".x",
                                 rootQName + ".y", rootQName + ".z", rootQName + ".w"};
    // When two entries share an ID the later one overwrites the earlier. A component without an
    // entry keeps the curve it had.
    for (const CurveDataEntry& entry : RootMotionCurves.Curves) {
        data.HasRootMotionData = true;
        const KeyedCurve built = Scaled(entry.Curve, MagnitudeOf(Magnitudes, entry.ID));
        for (size_t i = 0; i < std::size(names); ++i)
            if (entry.ID == names[i]) {
                *targets[i] = built;
                break;
            }
    }
}

void KinoraPlayDataSetup::Describe(engine::TypeBuilder<KinoraPlayDataSetup>& t) {
    using engine::FieldAccess;
    // The registered names are strings of their own: RootMotionCurves goes in as
    // "RootMotionCurveData", so renaming a member doesn't rename its field.
    t.Base<engine::DataAsset>()
        .Field<&KinoraPlayDataSetup::kinoraPlayData_>("_kinoraPlayData", FieldAccess::Private)
        .Field<&KinoraPlayDataSetup::Magnitudes>("Magnitudes")
        .Field<&KinoraPlayDataSetup::RootMotionCurves>("RootMotionCurveData")
        .Field<&KinoraPlayDataSetup::PlayDataUsesCustomRootMotion>("PlayDataUsesCustomRootMotion");
}

void KinoraPlayDataPoolEntry::Describe(engine::TypeBuilder<KinoraPlayDataPoolEntry>& t) {
    t.Field<&KinoraPlayDataPoolEntry::Key>("Key")
        .Field<&KinoraPlayDataPoolEntry::InitialCount>("InitialCount")
        .Field<&KinoraPlayDataPoolEntry::AlreadyInstantiatedObjects>("AlreadyInstantiatedObjects");
}

void KinoraPlayDataPoolDictionaryInitializer::Awake() {
    std::vector<ClassPoolInitializeArgs<const KinoraPlayDataSetup*, KinoraPlayData>> args;
    for (const KinoraPlayDataPoolEntry& entry : initializeArgs_) {
        // An entry without a setup has no key to file a pool under, so it is skipped.
        if (entry.Key.get() == nullptr) continue;
        args.push_back({entry.Key.get(), entry.InitialCount, entry.AlreadyInstantiatedObjects});
    }
    KinoraPlayDataPools::Initialize(args);
}

void KinoraPlayDataPoolDictionaryInitializer::Describe(
    engine::TypeBuilder<KinoraPlayDataPoolDictionaryInitializer>& t) {
    t.Base<engine::Component>().Field<&KinoraPlayDataPoolDictionaryInitializer::initializeArgs_>(
        "_initializeArgs", engine::FieldAccess::Private);
}

} // namespace kestrun
