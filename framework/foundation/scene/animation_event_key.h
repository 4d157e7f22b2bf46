#pragma once
// Names an animation event that windows and their listeners agree on.

#include <string>

#include "engine/core/data_asset.h"
#include "engine/core/type_builder.h"

namespace kestrun {

class AnimationEventKey final : public engine::DataAsset {
public:
    const std::string& EventName() const { return _eventName; }
    void SetEventName(std::string name) { _eventName = std::move(name); }

    static void Describe(engine::TypeBuilder<AnimationEventKey>& t) {
        t.Base<engine::DataAsset>().Field<&AnimationEventKey::_eventName>("_eventName", engine::FieldAccess::Private);
    }

private:
    std::string _eventName;
};

} // namespace kestrun
