#pragma once
// The base of IK components: weights, and one step run after the frame's
// updates (or by an owner that drives it).

#include "engine/core/component.h"
#include "engine/core/type_builder.h"

namespace kestrun {

class IKBehaviour : public engine::Component {
public:
    float Weight() const { return _weight; }
    void SetWeight(float value) { _weight = value; }
    float VerticalWeight() const { return _verticalWeight; }
    void SetVerticalWeight(float value) { _verticalWeight = value; }
    float HorizontalWeight() const { return _horizontalWeight; }
    void SetHorizontalWeight(float value) { _horizontalWeight = value; }
    bool SelfLateUpdate() const { return _selfLateUpdate; }
    void SetSelfLateUpdate(bool value) { _selfLateUpdate = value; }

    // For owners that drive the step themselves.
    void UpdateBehaviour() { OnUpdate(); }

    static void Describe(engine::TypeBuilder<IKBehaviour>& t) {
        using engine::FieldAccess;
        t.Base<engine::Component>()
            .Field<&IKBehaviour::_weight>("_weight", FieldAccess::Private)
            .Field<&IKBehaviour::_verticalWeight>("_verticalWeight", FieldAccess::Private)
            .Field<&IKBehaviour::_horizontalWeight>("_horizontalWeight", FieldAccess::Private)
            .Field<&IKBehaviour::_selfLateUpdate>("_selfLateUpdate", FieldAccess::Private);
    }

protected:
    virtual void OnUpdate() = 0;
    void LateUpdate() override {
        if (_selfLateUpdate) OnUpdate();
    }

private:
    float _weight = 1.0f;
    float _verticalWeight = 1.0f;
    float _horizontalWeight = 1.0f;
    bool _selfLateUpdate = false;
};

} // namespace kestrun
