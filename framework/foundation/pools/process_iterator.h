#pragma once
// A data asset that runs an ordered list of processes. The list holds plain
// processes and other process assets alike, so it is stored in the value
// form (its two twins) rather than by the engine. An iterator inside
// another's list runs its whole list at that point.

#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/serialization_callbacks.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/pools/iterated_process.h"

namespace kestrun {

class ProcessIterator : public engine::DataAsset,
                        public engine::ISerializationCallbackReceiver,
                        public IIteratedProcess {
public:
    std::vector<IteratedProcessEntry>& IteratedProcesses() { return iteratedProcesses_; }

    void ProcessAll();
    void OnIteratedProcess() override { ProcessAll(); }

    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

    static void Describe(engine::TypeBuilder<ProcessIterator>& t);

private:
    std::vector<IteratedProcessEntry> iteratedProcesses_;
    std::string serializedJson_iteratedProcesses_;
    std::vector<engine::Ref<engine::Object>> serializedObject_iteratedProcesses_;
    int depth_ = 0; // an iterator that reaches itself again stops there
};

} // namespace kestrun
