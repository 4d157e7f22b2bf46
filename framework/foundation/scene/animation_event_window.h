#pragma once
// A stretch of an animation's normalized time (0 at the clip's start, 1 at
// its end) during which something happens: a hit is live, a sound may play.
// The playback feeds the current normalized time in once per frame; the
// window turns that stream into one start event on entry and one end event
// when the time reaches the end, and keeps the percentage through it.
//
//   auto window = authored.GetInstanceCopy();   // per playback
//   window->Initialize();
//   window->RegisterEventStart(this, &Attack::OnHitStart);
//   window->UpdateTracking(state.normalizedTime);   // each frame
//
// A step backwards in time (the clip looped or restarted) counts as
// reaching 1, so a window that ends at 1 ends on the loop's wrap.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/inspector_event.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_set.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "framework/foundation/services/generic_key.h"

namespace kestrun {

class AnimationEventWindow;
using AnimationEventWindowEvent = engine::InspectorEvent<AnimationEventWindow*>;

class AnimationEventWindow {
public:
    // Fills the tag set from the authored tags; repeated calls are harmless.
    void Initialize();
    // A fresh window with the same key, tags, blackboard and stretch, no
    // listeners and no tracking state; the caller runs Initialize on it.
    std::shared_ptr<AnimationEventWindow> GetInstanceCopy() const;

    // Listeners take the window; removal takes the last equal registration.
    template <class... Listener>
    void RegisterEventStart(Listener&&... listener) {
        onEventStart.AddListener(std::forward<Listener>(listener)...);
    }
    template <class... Listener>
    void UnregisterEventStart(Listener&&... listener) {
        onEventStart.RemoveListener(std::forward<Listener>(listener)...);
    }
    template <class... Listener>
    void RegisterEventEnd(Listener&&... listener) {
        onEventEnd.AddListener(std::forward<Listener>(listener)...);
    }
    template <class... Listener>
    void UnregisterEventEnd(Listener&&... listener) {
        onEventEnd.RemoveListener(std::forward<Listener>(listener)...);
    }

    void NotifyEventStart();
    void NotifyEventEnd();

    void UpdateTracking(float normalizedTime);
    // Back to outside the window with every flag cleared; listeners stay.
    void Reset();

    // For the editor: white outside play, green at the event, red otherwise.
    engine::Color GetEventWindowStateColor() const;

    GenericKey* AnimationEventKey() const { return animationEventKey_.get(); }
    void SetAnimationEventKey(GenericKey* key) { animationEventKey_ = key; }
    const std::vector<std::string>& EventTags() const { return eventTags_; }
    void SetEventTags(std::vector<std::string> tags) { eventTags_ = std::move(tags); }
    const engine::OrderedSet<std::string>& EventTagSet() const { return eventTagSet_; }
    int AssignedIndex() const { return assignedIndex_; }
    void SetAssignedIndex(int index) { assignedIndex_ = index; }
    // The scriptable blackboard asset offered to listeners. Typed as the
    // blackboard interface once the blackboards exist.
    engine::DataAsset* EventBlackboard() const { return blackboard_.get(); }
    void SetEventBlackboard(engine::DataAsset* blackboard) { blackboard_ = blackboard; }

    engine::Vector2 EventWindow() const { return eventWindow_; }
    void SetEventWindow(float start, float end) { eventWindow_ = {start, end}; }
    float Start() const { return eventWindow_.x; }
    float End() const { return eventWindow_.y; }

    bool IsAtEvent() const { return isAtEvent_; }
    bool IsEventStartFrame() const { return isEventStartFrame_; }
    bool IsEventFinishFrame() const { return isEventFinishFrame_; }
    float NormalizedTime() const { return normalizedTime_; }
    float Percentage() const { return percentage_; }

    AnimationEventWindowEvent onEventStart;
    AnimationEventWindowEvent onEventEnd;

    static void Describe(engine::TypeBuilder<AnimationEventWindow>& t);

private:
    engine::Ref<GenericKey> animationEventKey_;
    std::vector<std::string> eventTags_;
    engine::OrderedSet<std::string> eventTagSet_;
    int assignedIndex_ = 0;
    engine::Ref<engine::DataAsset> blackboard_;
    engine::Vector2 eventWindow_{};
    bool isAtEvent_ = false;
    bool isEventStartFrame_ = false;
    bool isEventFinishFrame_ = false;
    float previousNormalizedTime_ = 0.0f;
    float normalizedTime_ = 0.0f;
    float percentage_ = 0.0f;
};

} // namespace kestrun
