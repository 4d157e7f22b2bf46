/*
 * Replaces each template instance in a document with a renumbered copy of its template's root, by
 * editing the JSON before objects are read from it. Expand walks the document and ExpandInstance
 * handles one instance: MakeInstance copies the template and expands the instances inside the
 * copy, then the instance's own keys are set on it, and its overrides last. One expander serves
 * one document, so the id counter, the object count and the cache of templates carry on from one
 * instance to the next.
 */
#include "engine/content/template_instances.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/content_file.h"
#include "engine/content/content_json.h"
#include "engine/content/content_read_context.h"
#include "engine/content/object_path.h"
#include "engine/core/types/json_input.h"
#include "engine/core/types/nearest_names.h"

namespace engine {
namespace {

using json = nlohmann::json;

constexpr std::string_view kTemplateSuffix = ".template.json";
// What instances may make in one file: a bound on memory, whatever the templates hold.
constexpr size_t kMaxInstanceObjects = 100000;

bool IsInstance(const json& form) { return form.is_object() && form.contains("template"); }

// {"ref": 5} or {"ref": 5, "at": "Model"}
bool IsLocalReference(const json& value) {
    if (!value.is_object() || !value.contains("ref")) return false;
    // The exact key count keeps out a plain object that happens to have a "ref" field: {"ref": 5,
    // "size": 2} isn't a reference, so its 5 is never renumbered.
    if (value.size() != 1 && !(value.size() == 2 && value.contains("at"))) return false;
    return IntOf(value["ref"]).has_value();
}

// The highest id or local reference the file writes, so that renumbered ids
// never meet one of the file's own (nor a dangling reference of it).
int64_t HighestId(const json& value) {
    // Looks at "id" and "ref" keys at any depth, override values included, without asking what
    // they belong to; a stray one merely skips some numbers. With ids 3 and 40 and a reference to
    // 57, new ids start at 58.
    int64_t highest = 0;
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it.key() == "id" || it.key() == "ref")
                if (const std::optional<int> id = IntOf(*it)) highest = std::max<int64_t>(highest, *id);
            highest = std::max(highest, HighestId(*it));
        }
    } else if (value.is_array()) {
        for (const json& entry : value) highest = std::max(highest, HighestId(entry));
    }
    return highest;
}

// The objects of a template's form, its own instances left to count when made.
size_t CountObjects(const json& form) {
    size_t count = 1;
    if (form.is_object() && !IsInstance(form))
        if (auto children = form.find("children"); children != form.end() && children->is_array())
            for (const json& child : *children) count += CountObjects(child);
    return count;
}

// A plain value is 0 levels deep, {} is 1 and {"a": [1]} is 2.
size_t JsonDepth(const json& value) {
    size_t deepest = 0;
    if (value.is_object() || value.is_array())
        for (const json& entry : value) deepest = std::max(deepest, JsonDepth(entry));
    return value.is_object() || value.is_array() ? deepest + 1 : 0;
}

// Cuts by length without looking, so the path must end in the suffix. TemplatePath and the suffix
// filter of the listings see to that.
std::string WithoutSuffix(const std::string& path) { return path.substr(0, path.size() - kTemplateSuffix.size()); }

class InstanceExpander {
public:
    InstanceExpander(const std::string& root, ContentReadContext& context) : root_(root), context_(context) {}

    void Expand(json& document, std::string_view key) {
        // Taken before anything is expanded, while the document holds just the ids its file wrote.
        nextId_ = HighestId(document) + 1;
        // The file itself is at the bottom of the stack, so a template that directly holds an
        // instance of itself is caught at once.
        stack_.push_back(context_.file());
        auto found = document.find(key);
        if (found == document.end()) return;
        if (key == "root") {
            PathScope scope(context_, "root");
            // The document is level 1 and its root level 2. Entries of "objects" start at 3
            // because the array takes a level too; children add 2 for the same reason.
            Place(*found, 2);
        } else if (found->is_array()) {
            for (size_t i = 0; i < found->size(); ++i) {
                PathScope scope(context_, IndexPart(key, i));
                Place((*found)[i], 3);
            }
        }
    }

private:
    // Expands form where it stays; depth is its depth in the file's JSON.
    void Place(json& form, size_t depth) {
        const std::string mark = ExpandObject(form, depth);
        if (!mark.empty()) context_.MarkInstance(form, mark);
    }

    // The mark of form once expanded (empty unless it was an instance).
    std::string ExpandObject(json& form, size_t depth) {
        if (IsInstance(form)) return ExpandInstance(form, depth);
        if (!form.is_object()) return {};
        if (auto children = form.find("children"); children != form.end() && children->is_array()) {
            for (size_t i = 0; i < children->size(); ++i) {
                PathScope scope(context_, IndexPart("children", i));
                Place((*children)[i], depth + 2);
            }
        }
        return {};
    }

    std::string ExpandInstance(json& form, size_t depth) {
        CheckKeys(form, {"template", "id", "name", "active", "transform", "overrides"}, context_);
        std::string shown;
        std::string innerMark;
        std::optional<json> made = MakeInstance(form, depth, shown, innerMark);
        // When nothing was made, an object with just a name takes the place:
        // "levels/templates/Pin" gives "Pin", and a path that didn't resolve gives "New Game
        // Object".
        json result = made ? std::move(*made) : json{{"name", shown.empty() ? "New Game Object" : Stem(shown)}};
        ApplyInstanceKeys(form, result);
        // Overrides come after the instance's keys, so one for "transform.position" wins over the
        // "transform" key. They are skipped when nothing was made, as there are no components or
        // children for them to name.
        if (made) ApplyOverrides(form, result);
        // form is overwritten last because both steps above still read it.
        form = std::move(result);
        // If the template's root is itself an instance, both marks belong to this one object and
        // are joined: an instance of a whose root is an instance of b gives "(a)(b)".
        return shown.empty() ? std::string() : "(" + shown + ")" + innerMark;
    }

    // The template's root, renumbered, with its own instances expanded;
    // nothing (logged) when it can't be had.
    std::optional<json> MakeInstance(const json& form, size_t depth, std::string& shown, std::string& innerMark) {
        std::optional<std::string> path;
        {
            PathScope scope(context_, "template");
            path = TemplatePath(form["template"]);
            if (!path) return std::nullopt;
            shown = WithoutSuffix(*path);
            // The stack holds the files being expanded now, not all those seen, so two sibling
            // instances of one template pass.
            if (std::find(stack_.begin(), stack_.end(), *path) != stack_.end()) {
                context_.Error("the template '" + shown + "' holds an instance of itself: " + Chain(*path));
                return std::nullopt;
            }
        }
        const json* document = LoadTemplate(*path, shown);
        if (document == nullptr) return std::nullopt;
        // Counted before copying, so an instance over the bound costs no copy. The count is never
        // lowered, so later instances are refused too.
        objects_ += CountObjects(document->at("root"));
        if (objects_ > kMaxInstanceObjects) {
            // Once: a hostile file could hold a hundred thousand instances more.
            if (!overBudget_) {
                PathScope scope(context_, "template");
                context_.Error("the template instances of this file make more than " +
                               std::to_string(kMaxInstanceObjects) + " objects; this one and the rest are left empty");
            }
            overBudget_ = true;
            return std::nullopt;
        }
        // The cached document must stay as it was read, since other instances of the template copy
        // it again.
        json copy = document->at("root");
        const json* id = form.contains("id") ? &form["id"] : nullptr;
        // Must come before the nested expansion. The copy still holds just this template's ids,
        // and a nested instance hands its renumbered id on to its own root; expanding first would
        // mix the numbers of several templates in one map.
        if (!Renumber(copy, shown, id != nullptr ? IntOf(*id) : std::nullopt)) return std::nullopt;
        PathScope scope(context_, "(" + shown + ")");
        // Each instance must fit where it stands; those inside it are measured where they stand.
        if (depth + JsonDepth(copy) - 1 > kMaxJsonNesting) {
            // The copy's top level stands at depth itself, hence the minus one. With a bound of
            // 256, a copy of 254 levels fits at depth 3 (3 + 254 - 1 = 256) and one of 255
            // doesn't.
            context_.Error("the template instances nest deeper than " + std::to_string(kMaxJsonNesting) + " levels");
            return std::nullopt;
        }
        stack_.push_back(*path);
        // The copy takes the instance's place, so depth stays the same. A root that is an instance
        // goes straight back into ExpandInstance.
        innerMark = ExpandObject(copy, depth);
        stack_.pop_back();
        return copy;
    }

    std::optional<std::string> TemplatePath(const json& written) {
        if (!written.is_string()) {
            context_.Error("expected a template path");
            return std::nullopt;
        }
        const std::string text = written.get<std::string>();
        std::optional<std::string> path = NormalizeContentPath(text);
        if (!path) {
            context_.Error(JsonPreview(written) + " is not a path inside the content folder");
            return std::nullopt;
        }
        if (!EndsWith(*path, kTemplateSuffix)) *path += std::string(kTemplateSuffix);
        if (!ContentFileExists(root_, *path)) {
            context_.Error("no template " + JsonPreview(written) +
                           NearestSuffix(NearestNames(WithoutSuffix(*path), TemplatesNear(*path))));
            return std::nullopt;
        }
        return path;
    }

    // The templates beside path, else all of them.
    std::vector<std::string> TemplatesNear(const std::string& path) const {
        const size_t slash = path.rfind('/');
        std::vector<std::string> found =
            ListContentFiles(root_, slash == std::string::npos ? "" : path.substr(0, slash), kTemplateSuffix);
        if (found.empty()) found = ListContentFiles(root_, "", kTemplateSuffix);
        for (std::string& name : found) name = WithoutSuffix(name);
        return found;
    }

    const json* LoadTemplate(const std::string& path, const std::string& shown) {
        auto cached = templates_.find(path);
        if (cached == templates_.end()) {
            json document;
            const bool read = ReadContentFile(root_, path, document);
            const bool rooted = read && document.contains("root") && document["root"].is_object();
            // A failed read is cached as an empty optional, so the file isn't read again, while
            // each instance that names it still gets its own error below.
            cached = templates_.emplace(path, rooted ? std::optional<json>(std::move(document)) : std::nullopt).first;
        }
        if (!cached->second) {
            PathScope scope(context_, "template");
            context_.Error("the template '" + shown + "' has no root object to make (see its file's errors)");
            return nullptr;
        }
        return &*cached->second;
    }

    std::string Chain(const std::string& path) const {
        std::string chain;
        // Starts at the repeated file and leaves out what merely led to it: with a scene, A and B
        // on the stack and A met again, the result is "A -> B -> A".
        for (auto it = std::find(stack_.begin(), stack_.end(), path); it != stack_.end(); ++it)
            chain += WithoutSuffix(*it) + " -> ";
        return chain + WithoutSuffix(path);
    }

    // Without a slash, rfind gives npos and npos + 1 is 0, so the whole string is kept.
    static std::string Stem(const std::string& shown) { return shown.substr(shown.rfind('/') + 1); }

    // Gives the template's ids numbers past the file's; its root takes the
    // instance's id, so the template's references to its root follow.
    bool Renumber(json& root, const std::string& shown, std::optional<int> rootId) {
        // The map lasts for one copy, so two instances of a template get different numbers for the
        // same id.
        std::unordered_map<int, int> ids;
        CollectIds(root, ids, shown);
        // Done before Rewrite so that references follow: with root id 5 and instance id 40,
        // {"ref": 5} in the copy becomes {"ref": 40}. A root without an id gets the instance's in
        // ApplyInstanceKeys.
        if (rootId && root.is_object() && root.contains("id"))
            if (const std::optional<int> own = IntOf(root["id"])) ids[*own] = *rootId;
        Rewrite(root, ids, shown);
        // Tested after both passes, since Rewrite can also draw new numbers, for references that
        // name nothing in the template.
        if (exhausted_) {
            context_.Error("the file's ids leave no room for the ids of its template instances");
            return false;
        }
        return true;
    }

    int Fresh(int original, const std::string& shown) {
        // nextId_ has 64 bits so that it can stand one past INT_MAX, which is itself still handed
        // out. Returning the original just lets the pass finish; Renumber then refuses the copy.
        if (nextId_ > INT_MAX) {
            exhausted_ = true;
            return original;
        }
        const int id = static_cast<int>(nextId_++);
        context_.NameId(id, std::to_string(original) + " in " + shown);
        return id;
    }

    void Note(const json& id, std::unordered_map<int, int>& ids, const std::string& shown) {
        // An id written twice in a template gets one new number, so the duplicate stays a
        // duplicate.
        if (const std::optional<int> own = IntOf(id); own && !ids.contains(*own)) ids[*own] = Fresh(*own, shown);
    }

    void CollectIds(const json& form, std::unordered_map<int, int>& ids, const std::string& shown) {
        if (!form.is_object()) return;
        if (auto id = form.find("id"); id != form.end()) Note(*id, ids, shown);
        // The instance's own id belongs to this template; the ids of the template it names are
        // handled when it is expanded.
        if (IsInstance(form)) return;
        if (auto components = form.find("components"); components != form.end() && components->is_array())
            for (const json& component : *components)
                if (component.is_object() && component.contains("id")) Note(component["id"], ids, shown);
        if (auto children = form.find("children"); children != form.end() && children->is_array())
            for (const json& child : *children) CollectIds(child, ids, shown);
    }

    void Renamed(json& id, std::unordered_map<int, int>& ids, const std::string& shown) {
        const std::optional<int> own = IntOf(id);
        if (!own) return;
        // A reference to an id the template lacks stays dangling, not aliased to one of the file's.
        if (!ids.contains(*own)) ids[*own] = Fresh(*own, shown);
        id = ids[*own];
    }

    void Rewrite(json& form, std::unordered_map<int, int>& ids, const std::string& shown) {
        if (!form.is_object()) return;
        if (auto id = form.find("id"); id != form.end()) Renamed(*id, ids, shown);
        if (IsInstance(form)) {
            // References in a nested instance's overrides are written in this template's ids, so
            // they must change along with them.
            if (auto overrides = form.find("overrides"); overrides != form.end()) RewriteReferences(*overrides, ids, shown);
            return;
        }
        if (auto components = form.find("components"); components != form.end() && components->is_array()) {
            for (json& component : *components) {
                if (!component.is_object()) continue;
                if (auto id = component.find("id"); id != component.end()) Renamed(*id, ids, shown);
                // Inside fields just the references change; a field that is itself called "id"
                // keeps its value.
                if (auto fields = component.find("fields"); fields != component.end())
                    RewriteReferences(*fields, ids, shown);
            }
        }
        if (auto children = form.find("children"); children != form.end() && children->is_array())
            for (json& child : *children) Rewrite(child, ids, shown);
    }

    void RewriteReferences(json& value, std::unordered_map<int, int>& ids, const std::string& shown) {
        if (IsLocalReference(value)) {
            Renamed(value["ref"], ids, shown);
        } else if (value.is_object() || value.is_array()) {
            for (json& entry : value) RewriteReferences(entry, ids, shown);
        }
    }

    void ApplyInstanceKeys(const json& form, json& result) {
        for (const char* key : {"name", "active"})
            if (auto value = form.find(key); value != form.end()) Set(result, key, *value);
        // Written directly, so it is there even when the template's root has no id or nothing was
        // made, and references to the instance still find an object.
        if (auto id = form.find("id"); id != form.end()) result["id"] = *id;
        SetEach(form, "transform", "expected an object with position, rotation and scale", result,
                [](const std::string& key) { return std::pair{key, "transform." + key}; });
    }

    void ApplyOverrides(const json& form, json& result) {
        SetEach(form, "overrides", "expected an object of \"path\": value", result, [](const std::string& key) {
            // An override's key has dots of its own, so errors show it whole as one quoted part:
            // ["RopePin.PinID"].
            return std::pair{"[" + JsonPreview(json(key)) + "]", key};
        });
    }

    // Sets each entry of form[key], an object; place gives an entry's path part and its object path.
    template <class Place>
    void SetEach(const json& form, const char* key, const char* notAnObject, json& result, Place place) {
        auto values = form.find(key);
        if (values == form.end()) return;
        PathScope scope(context_, key);
        if (!values->is_object()) {
            context_.Error(notAnObject);
            return;
        }
        // A json object is walked in sorted key order, not as written, so "A.list" is set before
        // "A.list[0]" and doesn't undo it.
        for (auto it = values->begin(); it != values->end(); ++it) {
            const auto [part, path] = place(it.key());
            PathScope inner(context_, part);
            Set(result, path, it.value());
        }
    }

    void Set(json& result, const std::string& path, const json& value) {
        std::string whyNot;
        if (!SetAtObjectPath(result, path, value, whyNot)) context_.Error(whyNot);
    }

    const std::string& root_;
    ContentReadContext& context_;
    std::vector<std::string> stack_;
    std::unordered_map<std::string, std::optional<json>> templates_;
    int64_t nextId_ = 1;
    bool exhausted_ = false;
    size_t objects_ = 0;
    bool overBudget_ = false;
};

} // namespace

void ExpandTemplateInstances(const std::string& root, json& document, std::string_view key, ContentReadContext& context) {
    InstanceExpander(root, context).Expand(document, key);
}

} // namespace engine
