/*
 * Carries out the reactions once a contact is handed to OnResponse. The destroy reactions act on
 * the other object, the event and haptic ones do not need it. Both game event reactions go through
 * one helper, so an unset event is reported alike for each.
 */
#include "studio/interaction/contact_responses.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/physics/collider.h"
#include "studio/events/game_event.h"

namespace velmor {

namespace {

// An event left unset is an authoring slip: said once per contact, nothing raised.
void RaiseOrComplain(velmor::GameEvent* event, const engine::Component& response) {
    if (event == nullptr) {
        // The concrete type name tells which reaction lacks its event, and the response is passed
        // along as the log's context.
        engine::Debug::LogError(std::string(response.TypeName()) + ": no game event is set", &response);
        return;
    }
    event->Raise();
}

} // namespace

void T_Destroy::OnResponse(engine::Collider* other) {
    // This takes the scene object the collider itself sits on, not that of its rigidbody; a
    // collider on a child object takes that child.
    if (other != nullptr) engine::Object::Destroy(other->sceneObject());
}

void C_Destroy::OnResponse(engine::Collision collision) {
    // A collision record may have no object, and then nothing happens.
    if (engine::SceneObject* object = collision.gameObject()) engine::Object::Destroy(object);
}

void T_GameEvent::OnResponse(engine::Collider*) { RaiseOrComplain(Event.get(), *this); }

void C_GameEvent::OnResponse(engine::Collision) { RaiseOrComplain(GameEvent.get(), *this); }

// The collider is passed on as it came, null included, so listeners must allow for that.
void T_EngineEvent::OnResponse(engine::Collider* other) { Event.Invoke(other); }

// The event has no parameters, so the collision details end here.
void C_EngineEvent::OnResponse(engine::Collision) { Event.Invoke(); }

void T_Vibrate::OnResponse(engine::Collider*) { engine::Haptics::Play(Haptic); }

void T_Destroy::Describe(engine::TypeBuilder<T_Destroy>& t) { t.Base<BaseTriggerResponse>(); }
void C_Destroy::Describe(engine::TypeBuilder<C_Destroy>& t) { t.Base<BaseCollisionResponse>(); }
void T_GameEvent::Describe(engine::TypeBuilder<T_GameEvent>& t) {
    t.Base<BaseTriggerResponse>().Field<&T_GameEvent::Event>("Event");
}
void C_GameEvent::Describe(engine::TypeBuilder<C_GameEvent>& t) {
    t.Base<BaseCollisionResponse>().Field<&C_GameEvent::GameEvent>("GameEvent");
}
void T_EngineEvent::Describe(engine::TypeBuilder<T_EngineEvent>& t) {
    t.Base<BaseTriggerResponse>().Field<&T_EngineEvent::Event>("Event");
}
void C_EngineEvent::Describe(engine::TypeBuilder<C_EngineEvent>& t) {
    t.Base<BaseCollisionResponse>().Field<&C_EngineEvent::Event>("Event");
}
void T_Vibrate::Describe(engine::TypeBuilder<T_Vibrate>& t) {
    t.Base<BaseTriggerResponse>().Field<&T_Vibrate::Haptic>("Haptic");
}

} // namespace velmor
