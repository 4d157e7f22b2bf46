#pragma once
// Two small tutorial pointers of a level scene:
//
//   TextBubble   a speech bubble that opens ("Show" on its animator, turned
//                to the main camera) when its target comes close, or at once
//                with AutoActivate
//   InGameArrow  an animated arrow that switches itself off when its event
//                is raised
//
// Both listen to their game event only while they can react to it: the
// event assets outlive the level.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "studio/events/game_event.h"

namespace engine {
class Animator;
class SceneObject;
} // namespace engine

namespace game {

class TextBubble : public engine::Component {
public:
    static constexpr const char* kShowTrigger = "Show";

    engine::Ref<velmor::GameEvent> TargetGotCloseEvent;
    engine::Ref<engine::Animator> Animator;
    bool AutoActivate = false;

    void Open();
    bool listening() const { return listening_; }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<TextBubble>& t);

private:
    void OnTargetGotClose(engine::Boxed payload);

    bool listening_ = false;
};

class InGameArrow : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> _sceneObjectsToDisable;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<velmor::GameEvent> _disableEvent;

    void Start() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<InGameArrow>& t);

private:
    void OnDisableEvent(engine::Boxed payload);
};

} // namespace game
