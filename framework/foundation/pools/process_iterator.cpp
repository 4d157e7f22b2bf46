/*
 * Runs an ordered list of processes and carries that list through saving as text plus object
 * references. An iterator is a process too, so lists can nest and even reach themselves; a depth
 * count in each iterator ends such a loop.
 */
#include "framework/foundation/pools/process_iterator.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/foundation/serialization/k_serialization.h"

namespace kestrun {

namespace {
constexpr int kMaxDepth = 64;
} // namespace

void ProcessIterator::ProcessAll() {
    // depth_ counts the runs of this iterator still in progress: 64 may nest, and the next one
    // logs and returns before touching the count.
    if (depth_ >= kMaxDepth) {
        engine::Debug::LogError("ProcessIterator: " + name() + " runs itself too deeply; stopped", this);
        return;
    }
    ++depth_;
    // A process may change the list; walk it as it stood.
    std::vector<IteratedProcessEntry> processes = iteratedProcesses_;
    for (const IteratedProcessEntry& entry : processes)
        if (IIteratedProcess* process = entry.get()) process->OnIteratedProcess();
    --depth_;
}

void ProcessIterator::OnBeforeSerialize() {
    KSerialization::SerializeWithReferences(iteratedProcesses_, serializedObject_iteratedProcesses_,
                                            serializedJson_iteratedProcesses_);
}

void ProcessIterator::OnAfterDeserialize() {
    // With no stored text the list is left as it is, not cleared.
    if (serializedJson_iteratedProcesses_.empty()) return;
    KSerialization::DeserializeWithReferences(iteratedProcesses_, serializedObject_iteratedProcesses_,
                                              serializedJson_iteratedProcesses_);
}

void ProcessIterator::Describe(engine::TypeBuilder<ProcessIterator>& t) {
    // The live list is a runtime field; the text and the references are its described stored form.
    t.Base<engine::DataAsset>()
        .Implements<IIteratedProcess>()
        .RuntimeField<&ProcessIterator::iteratedProcesses_>("_iteratedProcesses")
        .Field<&ProcessIterator::serializedJson_iteratedProcesses_>("_serializedJson_iteratedProcesses",
                                                                   engine::FieldAccess::Private)
        .Field<&ProcessIterator::serializedObject_iteratedProcesses_>("_serializedObject_iteratedProcesses",
                                                                     engine::FieldAccess::Private);
}

} // namespace kestrun
