/*
 * Flow nodes that hand their blackboard keys one by one, in list order, to BlackboardSaveFile and
 * then go on at "Out". Null entries are skipped, both in the work and in the node titles.
 */
#include "framework/graph_nodes/levels/blackboard_data_nodes.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/save_files/blackboard_save_file.h"

namespace kestrun {

namespace {
std::string TitleOf(const char* head, const std::vector<engine::Ref<BlackboardKey>>& keys) {
    std::string title = head;
    for (const auto& key : keys)
        if (key.get() != nullptr) title += "\n[" + key->BlackboardID() + "]";
    return title;
}
} // namespace

std::string ReadGlobalBlackboardDataNode::Title() const { return TitleOf("READ Global Blackboards", BlackboardKeys); }
std::string WriteGlobalBlackboardDataNode::Title() const { return TitleOf("WRITE Global Blackboards", BlackboardKeys); }

void ReadGlobalBlackboardDataNode::In(engine::Flow& flow) {
    for (const auto& key : BlackboardKeys)
        if (key.get() != nullptr) BlackboardSaveFile::ReadBlackboardSave(key.get());
    out_.Call(flow);
}

void WriteGlobalBlackboardDataNode::In(engine::Flow& flow) {
    std::string text;
    for (const auto& key : BlackboardKeys)
        if (key.get() != nullptr) BlackboardSaveFile::PrepareBlackboardSave(key.get(), text);
    // Logged once per run, also when the list is empty or holds only null entries, so the line
    // does not prove that a file was written.
    engine::Debug::Log("Written game data");
    out_.Call(flow);
}

} // namespace kestrun
