#include "engine/graph/graph_record.h"

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"

namespace engine {
namespace {

std::string At(const std::string& where, const char* key) { return where.empty() ? std::string(key) : where + "." + key; }

} // namespace

std::string GraphText(const nlohmann::json& record, const char* key, std::string_view file, const std::string& where,
                      bool& ok) {
    if (!record.is_object()) return {};
    auto found = record.find(key);
    if (found == record.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    LogContentError(file, At(where, key), std::string("expected a string, found ") + found->type_name());
    ok = false;
    return {};
}

const nlohmann::json& GraphArray(const nlohmann::json& record, const char* key, std::string_view file,
                                 const std::string& where) {
    static const nlohmann::json empty = nlohmann::json::array();
    if (!record.is_object()) return empty;
    auto found = record.find(key);
    if (found == record.end()) return empty;
    if (found->is_array()) return *found;
    LogContentError(file, At(where, key), std::string("expected an array, found ") + found->type_name());
    return empty;
}

} // namespace engine
