#pragma once
// An overrider that records each application in a shared log, naming
// itself and the blackboard it was given, for the order tests of the
// overriders and appliers.

#include <string>
#include <vector>

#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"

namespace kestrun::test_support {

class RecordingOverrider : public VariableBlackboardOverrider {
public:
    // "<label>@<blackboard name>" for the scene entry, "<label>~<name or none>"
    // for the interface entry.
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override { log->push_back(label + "@" + blackboard.Name()); }
    void ApplyOverrides(IVariableBlackboard* blackboard) override {
        if (recordInterfaceEntry) log->push_back(label + "~" + (blackboard != nullptr ? blackboard->Name() : "none"));
    }

    std::string label;
    std::vector<std::string>* log = nullptr;
    bool recordInterfaceEntry = false;
};

inline RecordingOverrider* AddRecorder(engine::SceneObject* object, const std::string& label,
                                       std::vector<std::string>& log) {
    auto* recorder = object->AddComponent<RecordingOverrider>();
    recorder->label = label;
    recorder->log = &log;
    return recorder;
}

} // namespace kestrun::test_support
