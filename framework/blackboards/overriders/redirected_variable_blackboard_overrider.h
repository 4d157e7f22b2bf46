#pragma once
// An overrider that applies the overriders of another scene object, so that
// one set of overriders can serve several blackboards. Without a
// redirection nothing happens; a redirection that leads back to itself is
// cut with an error.

#include "engine/core/objects/object.h"
#include "engine/core/scene/transform.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"

namespace kestrun {

class RedirectedVariableBlackboardOverrider : public VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;

    engine::Transform* RedirectionTransform() const { return redirectionTransform_.get(); }
    void SetRedirectionTransform(engine::Transform* redirection) { redirectionTransform_ = redirection; }

    static void Describe(engine::TypeBuilder<RedirectedVariableBlackboardOverrider>& t) {
        t.Base<VariableBlackboardOverrider>().Field<&RedirectedVariableBlackboardOverrider::redirectionTransform_>(
            "_redirectionTransform", engine::FieldAccess::Private);
    }

private:
    engine::Ref<engine::Transform> redirectionTransform_;
    bool isApplying_ = false;
};

} // namespace kestrun
