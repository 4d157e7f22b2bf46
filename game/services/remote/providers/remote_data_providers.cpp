/*
 * Answers a request for a remote value by name from the installed remote values, and falls back to
 * the caller's default when none are installed or the lookup fails. Both concrete providers look
 * up through FromRemoteValues and differ in what they log. DefaultingToCurrentValue does no lookup
 * itself: it may swap the default, then passes the request on to the provider it wraps.
 */
#include "game/services/remote/providers/remote_data_providers.h"

#include "engine/core/diagnostics/debug.h"
#include "game/services/remote/values/remote_values.h"

namespace game {

namespace {

bool FromRemoteValues(const std::string& name, const engine::Boxed& defaultValue, engine::Boxed& out) {
    IRemoteValues* values = RemoteValues::Current();
    return values != nullptr && values->TryGet(name, defaultValue, out);
}

} // namespace

engine::Boxed DirectMaxRemoteDataProvider::GetRemoteBoxed(const std::string& remoteName,
                                                          const engine::Boxed& defaultValue) {
    engine::Debug::Log("KEST_VORNSUITE : Loading remote data, " + remoteName);
    return GetRemoteDataFromMax(remoteName, defaultValue);
}

engine::Boxed DirectMaxRemoteDataProvider::GetRemoteDataFromMax(const std::string& variableName,
                                                                const engine::Boxed& defaultValue) {
    if (variableName.empty()) {
        engine::Debug::Log("Aborting - Attempting to load remote data for a null object.");
        return defaultValue;
    }
    if (RemoteValues::Current() == nullptr) {
        engine::Debug::Log("Aborting - remote parameter " + variableName +
                           " was requested before the ad-mediation SDK finished initialising.");
        return defaultValue;
    }
    // A failed lookup leaves value as an empty box, so the miss has to return defaultValue and not
    // value.
    engine::Boxed value;
    return FromRemoteValues(variableName, defaultValue, value) ? value : defaultValue;
}

engine::Boxed VornSuiteRemoteDataProvider::GetRemoteBoxed(const std::string& remoteName,
                                                          const engine::Boxed& defaultValue) {
    if (RemoteValues::Current() == nullptr) {
        engine::Debug::LogError("Vorn suite not enabled!");
        return defaultValue;
    }
    engine::Boxed value;
    return FromRemoteValues(remoteName, defaultValue, value) ? value : defaultValue;
}

engine::Boxed DefaultingToCurrentValue::GetRemoteBoxed(const std::string& remoteName,
                                                       const engine::Boxed& defaultValue) {
    // The default's type decides how the remote value is read, so a current value of another type
    // must not replace it. A current float 30 stands in for a requested float 0, but a current int
    // 30 does not.
    const bool current = !currentValue_.IsNull() && currentValue_.type() == defaultValue.type();
    return inner_.GetRemoteBoxed(remoteName, current ? currentValue_ : defaultValue);
}

} // namespace game
