/*
 * Turns a JSON record into a live task: looks up its class, makes the object, attaches it to the
 * graph and restores its fields. The host keeps each finished task in tasks_ and hands out a plain
 * pointer to it.
 */
#include "engine/graph/task_host.h"

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/content/content_read_context.h"
#include "engine/core/types/field_json.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_asset.h"
#include "engine/graph/graph_task.h"
#include "engine/graph/graph_record.h"
#include "engine/graph/node_class_registry.h"

namespace engine {

GraphTask* TaskHost::MakeTask(const nlohmann::json& record, Graph& graph, const std::string& where) {
    bool ok = true;
    const std::string className = GraphText(record, "class", graph.asset().path(), where, ok);
    if (!ok) return nullptr;
    const NodeClassRegistry::Entry* entry = NodeClassRegistry::Find(className);
    // A registered flow node has no asTask, so it is refused just like an unknown name.
    if (entry == nullptr || entry->asTask == nullptr) {
        LogContentError(graph.asset().path(), where, NodeClassRegistry::UnknownTaskMessage(className));
        return nullptr;
    }
    MadeTask made{entry->Make(), entry->type};
    // The view goes through the registered class because its GraphTask base may lie at another
    // address than the object.
    made.task = entry->asTask(made.object.get());
    made.task->SetGraph(&graph);
    if (auto fields = record.find("fields"); fields != record.end()) {
        ContentReadContext context(graph.asset().path());
        context.path.push_back(where + ".fields");
        // Fields are restored at the object's own address, which is what entry->type describes,
        // not at the task pointer.
        ReadFields(*entry->type, made.object.get(), *fields, context);
    }
    // The copy shares ownership. Growth of the vector moves only the records, so task pointers
    // stay valid while the host lives.
    tasks_.push_back(made);
    return made.task;
}

} // namespace engine
