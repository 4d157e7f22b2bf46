/*
 * Holds three independent lists of key references, one each for the update, fixed update and late
 * update phases, in a shareable data asset. Each list can be read, edited in place or replaced
 * whole.
 */
#pragma once
// An authored set of update-tag orders that configured update handlers can
// copy (ConfiguredUpdateHandler::ApplyFromConfig).

#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/services/generic_key.h"

namespace kestrun {

using UpdateTagList = std::vector<engine::Ref<GenericKey>>;

class UpdateHandlerConfig : public engine::DataAsset {
public:
    // Hands out the stored list itself, so an edit through it changes the asset for everyone who
    // refers to it; copy the list first for a private change.
    UpdateTagList& UpdateConfiguration() { return updateConfiguration_; }
    const UpdateTagList& UpdateConfiguration() const { return updateConfiguration_; }
    // Taken by value and moved in: a caller passing its own list keeps it, and a temporary is not
    // copied.
    void SetUpdateConfiguration(UpdateTagList list) { updateConfiguration_ = std::move(list); }
    UpdateTagList& FixedUpdateConfiguration() { return fixedUpdateConfiguration_; }
    const UpdateTagList& FixedUpdateConfiguration() const { return fixedUpdateConfiguration_; }
    void SetFixedUpdateConfiguration(UpdateTagList list) { fixedUpdateConfiguration_ = std::move(list); }
    UpdateTagList& LateUpdateConfiguration() { return lateUpdateConfiguration_; }
    const UpdateTagList& LateUpdateConfiguration() const { return lateUpdateConfiguration_; }
    void SetLateUpdateConfiguration(UpdateTagList list) { lateUpdateConfiguration_ = std::move(list); }

    static void Describe(engine::TypeBuilder<UpdateHandlerConfig>& t) {
        using engine::FieldAccess;
        t.Base<engine::DataAsset>()
            .Field<&UpdateHandlerConfig::updateConfiguration_>("_updateConfiguration", FieldAccess::Private)
            .Field<&UpdateHandlerConfig::fixedUpdateConfiguration_>("_fixedUpdateConfiguration", FieldAccess::Private)
            .Field<&UpdateHandlerConfig::lateUpdateConfiguration_>("_lateUpdateConfiguration", FieldAccess::Private);
    }

private:
    // Starts empty. The elements refer to GenericKey objects, so copying a list shares the keys.
    UpdateTagList updateConfiguration_;
    UpdateTagList fixedUpdateConfiguration_;
    UpdateTagList lateUpdateConfiguration_;
};

} // namespace kestrun
