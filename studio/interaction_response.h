#pragma once
// STAND-IN until the full physics-interaction kit lands: the trigger
// response base only, with the surface of the full kit. The full file
// replaces this one whole.

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/object.h"
#include "engine/core/type_builder.h"
#include "studio/interaction_controller.h"

namespace velmor {

class BaseTriggerResponse : public engine::Component {
public:
    engine::Ref<TriggerController> interactionController;

    virtual void Initialize() { AssignToCollector(); }
    virtual void AssignToCollector() {
        TriggerController* controller = sceneObject()->GetComponent<TriggerController>();
        if (controller == nullptr) {
            engine::Debug::LogError("No collector found!", this);
            engine::Object::Destroy(this);
            return;
        }
        interactionController = controller;
        controller->AssignListener(this);
    }
    virtual void OnResponse(engine::Collider* interaction) = 0;

    static void Describe(engine::TypeBuilder<BaseTriggerResponse>& t) { t.Base<engine::Component>(); }

protected:
    void Awake() override { Initialize(); }
    void OnDestroy(bool applicationQuitting) override {
        engine::Component::OnDestroy(applicationQuitting);
        if (TriggerController* controller = interactionController.get()) controller->RemoveListener(this);
    }
};

} // namespace velmor
