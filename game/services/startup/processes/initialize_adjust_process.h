#pragma once
// The attribution start-up process. With _enableForAndroid it reports the
// attribution service initialised (an empty Android token is logged as an
// error, the token itself never); without it, it logs that the service is
// not enabled and leaves the variable as it was. It finishes at once either
// way. No attribution SDK is called; the iOS settings are not used.
//
//   {"type": "InitializeAdjustProcess", "fields": {"_isInitializedCVK": "startup/keys/IsAdjustInitialized",
//     "_enableForAndroid": true, "_androidToken": "..."}}

#include <string>

#include "engine/core/objects/object.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/services/startup/runner/initialize_process.h"

namespace game {

class InitializeAdjustProcess : public InitializeProcess {
public:
    // --- authored settings, for content made in code
    void SetInitializedKey(kestrun::boolCVK* key) { isInitializedCVK_ = key; }
    void SetAndroid(bool enabled, std::string token) {
        enableForAndroid_ = enabled;
        androidToken_ = std::move(token);
    }

    static void Describe(engine::TypeBuilder<InitializeAdjustProcess>& t);

protected:
    void OnProcess() override;
    void OnReleaseAfterFailure() override;

private:
    engine::Ref<kestrun::boolCVK> isInitializedCVK_;
    std::string iosToken_;
    std::string androidToken_;
    bool enableForAndroid_ = false;
    bool enableForIOS_ = false;
    bool allowSuppressLogLevel_ = true;
    bool sendInBackground_ = true;
};

} // namespace game
