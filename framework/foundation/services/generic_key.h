#pragma once
// A key asset: its identity names something (an update phase, an animation
// event, an outcome, an ad unit) and it carries an id text. Two keys with
// the same id are still two different keys.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/base/i_initial_variable_value_converter.h"

namespace kestrun {

class GenericKey : public engine::DataAsset {
public:
    const std::string& ID() const { return id_; }
    void SetID(std::string id) { id_ = std::move(id); }

    static void Describe(engine::TypeBuilder<GenericKey>& t) {
        t.Base<engine::DataAsset>().Field<&GenericKey::id_>("_id", engine::FieldAccess::Private);
    }

private:
    std::string id_;
};

class GenericKeyList : public engine::DataAsset {
public:
    std::vector<engine::Ref<GenericKey>>& GenericKeys() { return genericKeys_; }
    const std::vector<engine::Ref<GenericKey>>& GenericKeys() const { return genericKeys_; }

    static void Describe(engine::TypeBuilder<GenericKeyList>& t) {
        t.Base<engine::DataAsset>().Field<&GenericKeyList::genericKeys_>("_genericKeys",
                                                                         engine::FieldAccess::Private);
    }

private:
    std::vector<engine::Ref<GenericKey>> genericKeys_;
};

// Names a kind of scene object; the asset itself is the key.
class SceneObjectKey : public engine::DataAsset {
public:
    static void Describe(engine::TypeBuilder<SceneObjectKey>& t) { t.Base<engine::DataAsset>(); }
};

// A string variable that starts from a key's id.
struct GenericKeyToStringConverter final : IInitialVariableValueConverter<const GenericKey*, std::string> {
    // A missing key gives the empty text, with an error: it needs a key.
    std::string GetInitialValue(const GenericKey* key) const override;
    std::string GetInitialValue(const engine::Ref<GenericKey>& key) const { return GetInitialValue(key.get()); }
};

} // namespace kestrun
