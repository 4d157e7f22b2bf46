#pragma once
// Names an animation event that windows and their listeners agree on.

#include <string>

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class AnimationEventKey final : public engine::DataAsset {
public:
    const std::string& EventName() const { return eventName_; }
    void SetEventName(std::string name) { eventName_ = std::move(name); }

    static void Describe(engine::TypeBuilder<AnimationEventKey>& t) {
        t.Base<engine::DataAsset>().Field<&AnimationEventKey::eventName_>("_eventName", engine::FieldAccess::Private);
    }

private:
    std::string eventName_;
};

} // namespace kestrun
