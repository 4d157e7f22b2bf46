#pragma once
// The two remote-data providers: what keys and the remote-configuration
// states ask for remote values. Each request is logged, then answered from
// the installed remote values (values/remote_values.h) when they publish
// the name as the type asked for, else with the caller's default:
//
//   DirectMaxRemoteDataProvider  the mediation SDK's parameters; each request
//                                logs "KEST_VORNSUITE : Loading remote data, <name>",
//                                and without remote values an abort notice
//   VornSuiteRemoteDataProvider  the publisher suite's; without remote values
//                                each request logs the error "Vorn suite not enabled!"
//
//   DirectMaxRemoteDataProvider provider;
//   float timer = provider.GetRemoteData<float>("interstitialTimer", timer);
//
// DefaultingToCurrentValue wraps a provider so that a key's request (which
// names the zero value of its type) asks with a variable's current value.

#include <string>

#include "engine/core/types/boxed.h"
#include "framework/variables/core/remote_data_provider.h"

namespace game {

class DirectMaxRemoteDataProvider final : public kestrun::IRemoteDataProvider {
public:
    engine::Boxed GetRemoteBoxed(const std::string& remoteName, const engine::Boxed& defaultValue) override;

private:
    engine::Boxed GetRemoteDataFromMax(const std::string& variableName, const engine::Boxed& defaultValue);
};

class VornSuiteRemoteDataProvider final : public kestrun::IRemoteDataProvider {
public:
    engine::Boxed GetRemoteBoxed(const std::string& remoteName, const engine::Boxed& defaultValue) override;
};

// A request through this provider goes to inner with currentValue as its
// default, when that value is of the requested type (else the request's).
class DefaultingToCurrentValue final : public kestrun::IRemoteDataProvider {
public:
    DefaultingToCurrentValue(kestrun::IRemoteDataProvider& inner, engine::Boxed currentValue)
        : inner_(inner), currentValue_(std::move(currentValue)) {}

    engine::Boxed GetRemoteBoxed(const std::string& remoteName, const engine::Boxed& defaultValue) override;

private:
    kestrun::IRemoteDataProvider& inner_;
    engine::Boxed currentValue_;
};

} // namespace game
