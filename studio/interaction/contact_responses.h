/*
 * Reactions to trigger contacts receive a collider pointer, those to collisions a collision record
 * by value. Each class overrides OnResponse and lists its settings, if it has some, in Describe.
 * They hold settings but no record of earlier contacts, so each contact is handled on its own.
 */
#pragma once
// The plain reactions to a passed contact: destroy the other object, raise
// a game event or an editor-wired event, play a haptic pattern.

#include "engine/core/types/inspector_event.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/haptics/haptics.h"
#include "studio/interaction/interaction_response.h"

namespace velmor {

// A forward declaration is enough because the classes below only hold references to it.
class GameEvent;

class T_Destroy final : public BaseTriggerResponse {
public:
    void OnResponse(engine::Collider* other) override;
    static void Describe(engine::TypeBuilder<T_Destroy>& t);
};

class C_Destroy final : public BaseCollisionResponse {
public:
    void OnResponse(engine::Collision collision) override;
    static void Describe(engine::TypeBuilder<C_Destroy>& t);
};

class T_GameEvent final : public BaseTriggerResponse {
public:
    engine::Ref<velmor::GameEvent> Event;

    void OnResponse(engine::Collider* other) override;
    static void Describe(engine::TypeBuilder<T_GameEvent>& t);
};

class C_GameEvent final : public BaseCollisionResponse {
public:
    // The member bears the name of its type, so the type is written with its namespace; inside
    // this class the plain name means the member.
    engine::Ref<velmor::GameEvent> GameEvent;

    void OnResponse(engine::Collision collision) override;
    static void Describe(engine::TypeBuilder<C_GameEvent>& t);
};

class T_EngineEvent final : public BaseTriggerResponse {
public:
    engine::InspectorEvent<engine::Collider*> Event;

    void OnResponse(engine::Collider* other) override;
    static void Describe(engine::TypeBuilder<T_EngineEvent>& t);
};

class C_EngineEvent final : public BaseCollisionResponse {
public:
    engine::InspectorEvent<> Event;

    void OnResponse(engine::Collision collision) override;
    static void Describe(engine::TypeBuilder<C_EngineEvent>& t);
};

class T_Vibrate final : public BaseTriggerResponse {
public:
    // Played for each response, whatever the other collider is.
    engine::HapticType Haptic = engine::HapticType::Selection;

    void OnResponse(engine::Collider* other) override;
    static void Describe(engine::TypeBuilder<T_Vibrate>& t);
};

} // namespace velmor
