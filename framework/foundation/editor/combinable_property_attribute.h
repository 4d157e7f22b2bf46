#pragma once
// Inspector attributes placed on fields. They only carry data: the editor
// tooling binds one to its field (Init) and reads it while content is
// authored; the running game never looks at them.
//
//   MinValue limit(0.0f);                    // the data a constrainer reads
//   limit.Init(&field, {target});            // done by the editor tooling
//
// Each attribute says which tooling role it plays (DrawerRole), so the
// tooling can combine several on one field.

#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_info.h"

namespace kestrun {

// Stands for the engine's property attribute: data on a field.
class PropertyAttribute {
public:
    virtual ~PropertyAttribute() = default;
    // Order among several attributes on one field.
    int order = 0;
};

// The tooling interface an attribute is read through.
enum class DrawerRole {
    None,           // read by other tooling (names, change callbacks)
    FullDrawer,     // draws the whole field
    Disabler,       // greys the field out
    Constrainer,    // limits the value
    AdditiveAfter,  // draws more after the field
};

class CombinablePropertyAttribute : public PropertyAttribute {
public:
    static constexpr const char* kNotInitializedError =
        "CombinablePropertyAttribute needed fieldInfo but was not initialized. Did you call Init()?";

    virtual DrawerRole Role() const = 0;

    // Binds the attribute to the field being inspected.
    void Init(const engine::FieldInfo* fieldInfo, std::vector<engine::Ref<engine::Object>> targets);
    bool IsInitialized() const { return isInitialized_; }

    // Reading before Init logs an error and still gives what is stored.
    const engine::FieldInfo* fieldInfo() const;
    void SetFieldInfo(const engine::FieldInfo* fieldInfo) { fieldInfo_ = fieldInfo; }
    const std::vector<engine::Ref<engine::Object>>& targets() const;
    void SetTargets(std::vector<engine::Ref<engine::Object>> targets) { targets_ = std::move(targets); }

private:
    bool isInitialized_ = false;
    const engine::FieldInfo* fieldInfo_ = nullptr;
    std::vector<engine::Ref<engine::Object>> targets_;
};

} // namespace kestrun
