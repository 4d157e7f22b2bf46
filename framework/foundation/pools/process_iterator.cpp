#include "framework/foundation/pools/process_iterator.h"

#include "engine/core/debug.h"
#include "framework/foundation/serialization/k_serialization.h"

namespace kestrun {

namespace {
constexpr int kMaxDepth = 64;
} // namespace

void ProcessIterator::ProcessAll() {
    if (depth_ >= kMaxDepth) {
        engine::Debug::LogError("ProcessIterator: " + name() + " runs itself too deeply; stopped", this);
        return;
    }
    ++depth_;
    // A process may change the list; walk it as it stood.
    std::vector<IteratedProcessEntry> processes = _iteratedProcesses;
    for (const IteratedProcessEntry& entry : processes)
        if (IIteratedProcess* process = entry.get()) process->OnIteratedProcess();
    --depth_;
}

void ProcessIterator::OnBeforeSerialize() {
    KSerialization::SerializeWithReferences(_iteratedProcesses, _serializedObject_iteratedProcesses,
                                            _serializedJson_iteratedProcesses);
}

void ProcessIterator::OnAfterDeserialize() {
    if (_serializedJson_iteratedProcesses.empty()) return;
    KSerialization::DeserializeWithReferences(_iteratedProcesses, _serializedObject_iteratedProcesses,
                                              _serializedJson_iteratedProcesses);
}

void ProcessIterator::Describe(engine::TypeBuilder<ProcessIterator>& t) {
    t.Base<engine::DataAsset>()
        .Implements<IIteratedProcess>()
        .RuntimeField<&ProcessIterator::_iteratedProcesses>("_iteratedProcesses")
        .Field<&ProcessIterator::_serializedJson_iteratedProcesses>("_serializedJson_iteratedProcesses",
                                                                   engine::FieldAccess::Private)
        .Field<&ProcessIterator::_serializedObject_iteratedProcesses>("_serializedObject_iteratedProcesses",
                                                                     engine::FieldAccess::Private);
}

} // namespace kestrun
