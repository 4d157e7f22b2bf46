/*
 * Loads remote values into one global blackboard and then reports up to three of them to analytics
 * as text. The load runs in two phases: the key loop writes variables and publishes their options,
 * and the OnLoadRemoteData hook afterwards reads variables back through the dimension keys. The
 * dimension fields are reached by index through DimensionAt, which both the set-up and the
 * reporting use.
 */
#include "game/services/remote/containers/direct_max_remote_data_container.h"

#include <cmath>
#include <cstdio>

#include "engine/core/diagnostics/debug.h"
#include "game/services/remote/console/developer_console.h"
#include "game/services/sdk/sdk_services.h"

namespace game {

using Container = DirectMaxRemoteDataContainer;

void Container::LoadRemoteData() {
    engine::Debug::Log(kLoadRemoteDataLine, this);
    kestrun::IVariableBlackboard* blackboard = RemoteDataBlackboard(blackboardKey_.get(), this);
    if (blackboard == nullptr) return;
    for (size_t i = 0; i < remoteDataKeys_.size(); ++i) {
        const kestrun::CustomVariableKey<>* key = remoteDataKeys_[i].get();
        if (key == nullptr) {
            engine::Debug::LogError("KEST_VORNSUITE: _remoteDataKeys[" + std::to_string(i) + "] is empty", this);
            // An empty slot costs only its own key; the rest of the list still loads.
            continue;
        }
        // Nothing here checks for duplicates: a key listed twice is asked for twice and gets two
        // console options.
        DeveloperConsole::AddOption(key->CreateDebugOption(LoadKeyValue(*blackboard, *key, remoteDataProvider_)));
    }
    // Must follow the loop, since the dimensions are read from variables the loop has just
    // written.
    OnLoadRemoteData();
}

void Container::OnLoadRemoteData() {
    for (int index = 1; index <= 3; ++index) SetDimensionFrom(index);
}

// Each dimension names its own blackboard, which need not be the one this container fills. With no
// key or no variable it returns before calling analytics, so that dimension keeps whatever it had.
// A key with the ID LevelVariation and the value 2 is sent as "LevelVariation_2".
void Container::SetDimensionFrom(int index) {
    const Dimension dimension = DimensionAt(index);
    const kestrun::CustomVariableKey<>* key = dimension.key->get();
    if (key == nullptr) return;
    const std::shared_ptr<kestrun::IVariable<>> variable = key->GetGlobalBoxed(dimension.blackboard->get());
    if (variable == nullptr) return;
    const std::string text = key->ID() + "_" + GetSafeString(*variable);
    IAnalyticsSdk& analytics = SdkServices::Analytics();
    if (index == 1) analytics.SetCustomDimension01(text);
    else if (index == 2) analytics.SetCustomDimension02(text);
    else analytics.SetCustomDimension03(text);
}

std::string Container::GetSafeString(const kestrun::IVariable<>& variable) {
    const engine::Boxed value = variable.BoxedValue();
    // The type is compared exactly, so a double or an int keeps its own text; a null value must
    // leave here too, before Unbox.
    if (value.type() != &engine::TypeOf<float>() || value.IsNull()) return value.ToString();
    const double floored = std::floor(static_cast<double>(value.Unbox<float>()));
    // Infinity and NaN have no integer text, so they keep their own.
    if (!std::isfinite(floored)) return value.ToString();
    // The largest float has 39 digits before the point, so 64 characters hold it with its sign and
    // terminator.
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", floored);
    // "-0" would read as a different text from the integer 0.
    return floored == 0.0 ? "0" : text;
}

// Answers pointers to this object's own fields, so SetDimension can assign through them. Any index
// other than 1 or 2 lands on the third dimension.
Container::Dimension Container::DimensionAt(int index) {
    switch (index) {
    case 1: return {&dimension01BBKey_, &dimension01_};
    case 2: return {&dimension02BBKey_, &dimension02_};
    default: return {&dimension03BBKey_, &dimension03_};
    }
}

void Container::SetDimension(int index, kestrun::BlackboardKey* blackboard, kestrun::CustomVariableKey<>* key) {
    const Dimension dimension = DimensionAt(index);
    *dimension.blackboard = blackboard;
    *dimension.key = key;
}

void Container::Describe(engine::TypeBuilder<Container>& t) {
    using engine::FieldAccess;
    // The strings are the names content sets the fields by, as in "_dimension01BBKey"; changing
    // one breaks content that uses it, while the C++ member names are free to change.
    t.Base<VornRemoteDataContainerMono>()
        .Field<&Container::blackboardKey_>("_blackboardKey", FieldAccess::Private)
        .Field<&Container::remoteDataKeys_>("_remoteDataKeys", FieldAccess::Private)
        .Field<&Container::dimension01BBKey_>("_dimension01BBKey", FieldAccess::Private)
        .Field<&Container::dimension01_>("_dimension01", FieldAccess::Private)
        .Field<&Container::dimension02BBKey_>("_dimension02BBKey", FieldAccess::Private)
        .Field<&Container::dimension02_>("_dimension02", FieldAccess::Private)
        .Field<&Container::dimension03BBKey_>("_dimension03BBKey", FieldAccess::Private)
        .Field<&Container::dimension03_>("_dimension03", FieldAccess::Private);
}

} // namespace game
