#pragma once
// What the start-up tests share: a process that content scripts, the log
// read back in order, and frames stepped at 60 per second.
//
//   {"type": "ScriptedProcess", "fields": {"_priority": 5, "finishAtOnce": true}}

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "engine/core/types/type_builder.h"
#include "game/services/startup/runner/initialize_process.h"

namespace game::test {

// Records each run in Trace(); finishes in its own call when told, throws
// when told (a broken SDK stand-in), else waits for the test.
class ScriptedProcess : public InitializeProcess {
public:
    bool finishAtOnce = false;
    bool throwOnProcess = false;
    int runs = 0;

    static std::vector<std::string>& Trace() {
        static std::vector<std::string> trace;
        return trace;
    }

    static void Describe(engine::TypeBuilder<ScriptedProcess>& t) {
        t.Base<InitializeProcess>()
            .Field<&ScriptedProcess::finishAtOnce>("finishAtOnce")
            .Field<&ScriptedProcess::throwOnProcess>("throwOnProcess");
    }

protected:
    void OnProcess() override {
        ++runs;
        Trace().push_back(name());
        if (throwOnProcess) throw std::runtime_error("the stand-in broke");
        if (finishAtOnce) TryNotifyFinished();
    }
};

inline constexpr float kFrame = 1.0f / 60.0f;

inline void StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine::Application::Step(kFrame);
}

// The position of the first line equal to text, or -1.
inline int LineIndex(const engine::LogCapture& log, const std::string& text) {
    const std::vector<std::string> texts = log.Texts();
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == text) return static_cast<int>(i);
    return -1;
}

// The lines that start with prefix, in order.
inline std::vector<std::string> LinesStartingWith(const engine::LogCapture& log, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& text : log.Texts())
        if (text.rfind(prefix, 0) == 0) found.push_back(text);
    return found;
}

} // namespace game::test

#include <memory>

#include "engine/core/objects/data_asset.h"
#include "framework/blackboards/dictionary/scriptable_variable_blackboard.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/services/sdk/sdk_doubles.h"
#include "game/services/sdk/sdk_services.h"

namespace game::test {

// The three SDK doubles installed, a start-up blackboard and keys made in code.
struct SdkWorld {
    std::shared_ptr<FakeCoreSdk> core = std::make_shared<FakeCoreSdk>();
    std::shared_ptr<FakeConsentSdk> consent = std::make_shared<FakeConsentSdk>();
    std::shared_ptr<FakeAnalyticsSdk> analytics = std::make_shared<FakeAnalyticsSdk>();
    kestrun::ScriptableVariableBlackboard* blackboard =
        engine::DataAsset::Create<kestrun::ScriptableVariableBlackboard>();

    SdkWorld() {
        SdkServices::InstallCore(core);
        SdkServices::InstallConsent(consent);
        SdkServices::InstallAnalytics(analytics);
        consent->SetUserStatus(ConsentUserStatus::NotApplicable);
        blackboard->SetName("Startup");
    }
    static kestrun::boolCVK* Key(const std::string& id) {
        auto* key = engine::DataAsset::Create<kestrun::boolCVK>();
        key->SetOwnID(id);
        key->SetName(id);
        return key;
    }
    // The bool of key in the start-up blackboard; -1 when it has none.
    int Value(const kestrun::boolCVK* key) const {
        std::shared_ptr<kestrun::IVariable<bool>> variable;
        if (!key->TryGet(blackboard, variable) || variable == nullptr) return -1;
        return variable->Value() ? 1 : 0;
    }
    template <class T> static T* Process(const std::string& name) {
        auto* process = engine::DataAsset::Create<T>();
        process->SetName(name);
        return process;
    }
};

} // namespace game::test
