#pragma once
// An authored set of update-tag orders that configured update handlers can
// copy (ConfiguredUpdateHandler::ApplyFromConfig).

#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/object.h"
#include "engine/core/type_builder.h"
#include "framework/foundation/services/generic_key.h"

namespace kestrun {

using UpdateTagList = std::vector<engine::Ref<GenericKey>>;

class UpdateHandlerConfig : public engine::DataAsset {
public:
    UpdateTagList& UpdateConfiguration() { return _updateConfiguration; }
    const UpdateTagList& UpdateConfiguration() const { return _updateConfiguration; }
    void SetUpdateConfiguration(UpdateTagList list) { _updateConfiguration = std::move(list); }
    UpdateTagList& FixedUpdateConfiguration() { return _fixedUpdateConfiguration; }
    const UpdateTagList& FixedUpdateConfiguration() const { return _fixedUpdateConfiguration; }
    void SetFixedUpdateConfiguration(UpdateTagList list) { _fixedUpdateConfiguration = std::move(list); }
    UpdateTagList& LateUpdateConfiguration() { return _lateUpdateConfiguration; }
    const UpdateTagList& LateUpdateConfiguration() const { return _lateUpdateConfiguration; }
    void SetLateUpdateConfiguration(UpdateTagList list) { _lateUpdateConfiguration = std::move(list); }

    static void Describe(engine::TypeBuilder<UpdateHandlerConfig>& t) {
        using engine::FieldAccess;
        t.Base<engine::DataAsset>()
            .Field<&UpdateHandlerConfig::_updateConfiguration>("_updateConfiguration", FieldAccess::Private)
            .Field<&UpdateHandlerConfig::_fixedUpdateConfiguration>("_fixedUpdateConfiguration", FieldAccess::Private)
            .Field<&UpdateHandlerConfig::_lateUpdateConfiguration>("_lateUpdateConfiguration", FieldAccess::Private);
    }

private:
    UpdateTagList _updateConfiguration;
    UpdateTagList _fixedUpdateConfiguration;
    UpdateTagList _lateUpdateConfiguration;
};

} // namespace kestrun
