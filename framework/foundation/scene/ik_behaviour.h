#pragma once
// The base of IK components: weights, and one step run after the frame's
// updates (or by an owner that drives it).

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class IKBehaviour : public engine::Component {
public:
    float Weight() const { return weight_; }
    void SetWeight(float value) { weight_ = value; }
    float VerticalWeight() const { return verticalWeight_; }
    void SetVerticalWeight(float value) { verticalWeight_ = value; }
    float HorizontalWeight() const { return horizontalWeight_; }
    void SetHorizontalWeight(float value) { horizontalWeight_ = value; }
    bool SelfLateUpdate() const { return selfLateUpdate_; }
    void SetSelfLateUpdate(bool value) { selfLateUpdate_ = value; }

    // For owners that drive the step themselves.
    void UpdateBehaviour() { OnUpdate(); }

    static void Describe(engine::TypeBuilder<IKBehaviour>& t) {
        using engine::FieldAccess;
        t.Base<engine::Component>()
            .Field<&IKBehaviour::weight_>("_weight", FieldAccess::Private)
            .Field<&IKBehaviour::verticalWeight_>("_verticalWeight", FieldAccess::Private)
            .Field<&IKBehaviour::horizontalWeight_>("_horizontalWeight", FieldAccess::Private)
            .Field<&IKBehaviour::selfLateUpdate_>("_selfLateUpdate", FieldAccess::Private);
    }

protected:
    virtual void OnUpdate() = 0;
    void LateUpdate() override {
        if (selfLateUpdate_) OnUpdate();
    }

private:
    float weight_ = 1.0f;
    float verticalWeight_ = 1.0f;
    float horizontalWeight_ = 1.0f;
    bool selfLateUpdate_ = false;
};

} // namespace kestrun
