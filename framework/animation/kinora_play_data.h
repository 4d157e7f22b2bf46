#pragma once
// One playback on a character's animation player: which transition, at
// what speed, with optional root-motion curves and event windows keyed by
// GenericKey assets. A template is authored in a KinoraPlayDataSetup; each
// user plays its own instance, made by CreateInstanceCopy:
//
//   std::shared_ptr<KinoraPlayData> play = setup->GetPooledInstance();
//   play->RegisterToAllEventWindows(hitKey, onHitStart, onHitEnd);
//   play->PlayOnKinora(0, player);          // tracked each frame until its end
//
// While its prime state plays, the play data feeds every window the
// state's normalized time, read anew per window, as fmod(t, 1.0001)
// clamped to 0..1: a time in [1, 1.0001) feeds 1, so a window ending at 1
// sees its end; a wrapped or overrunning time feeds less than before,
// which the window takes as reaching 1. The prime state's end stops the
// tracking without a last pass.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/animation/animation_player.h"
#include "engine/animation/animation_transition.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "engine/math/vector2.h"
#include "framework/animation/root_motion_curves.h"
#include "framework/foundation/events/multicast_action.h"
#include "framework/foundation/scene/animation_event_window.h"
#include "framework/foundation/services/generic_key.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

using KinoraTransition = std::shared_ptr<engine::AnimationTransition>;

struct TransitionSetup {
    int Layer = 0;
    KinoraTransition Transition;

    static void Describe(engine::TypeBuilder<TransitionSetup>& t);
};

struct EventSetup {
    engine::Ref<GenericKey> Key;
    std::shared_ptr<AnimationEventWindow> EventWindow;

    // The template's instance copy with its tag set filled; null without a template.
    std::shared_ptr<AnimationEventWindow> GetInitializedEventWindowInstance() const;

    static void Describe(engine::TypeBuilder<EventSetup>& t);
};

using EventWindowList = std::vector<std::shared_ptr<AnimationEventWindow>>;
using EventWindowMap = engine::OrderedMap<const GenericKey*, EventWindowList>;
template <class T>
using WindowMethod = void (T::*)(AnimationEventWindow*);

class KinoraPlayData {
public:
    KinoraPlayData() = default;
    KinoraPlayData(const KinoraPlayData&) = delete;
    KinoraPlayData& operator=(const KinoraPlayData&) = delete;
    // Leaves nothing subscribed to the updater or to its prime state.
    ~KinoraPlayData();

    float Speed = 1.0f;
    bool UseCustomRootMotion = false;
    bool HasRootMotionData = false;
    CurveVector3 CustomRootT;
    CurveQuaternion CustomRootQ;
    MulticastAction<std::string> onKinoraEvent;

    void PlayOnKinora(int defaultLayer, engine::AnimationPlayer* animation, bool useCustomLayerIfCan,
                      const std::vector<int>* customLayers, bool swapBased, bool isSwap);
    void PlayOnKinora(engine::AnimationPlayer* animation) {
        PlayOnKinora(0, animation, false, nullptr, false, false);
    }
    void RegisterEvents();
    void ClearEvents();
    void SetSpeedMultiplier(float multiplier);
    void Stop();

    // A null member is skipped; a key without windows changes nothing.
    template <class T>
    void RegisterToAllEventWindows(const GenericKey* key, T* object, std::type_identity_t<WindowMethod<T>> startAction,
                                   std::type_identity_t<WindowMethod<T>> endAction) {
        if (const EventWindowList* windows = WindowsOf(key))
            for (const auto& window : *windows) {
                if (startAction != nullptr) window->RegisterEventStart(object, startAction);
                if (endAction != nullptr) window->RegisterEventEnd(object, endAction);
            }
    }
    // Takes off every registration of the member on those windows, as the
    // window events remove all that match.
    template <class T>
    void UnregisterFromAllEventWindows(const GenericKey* key, T* object, std::type_identity_t<WindowMethod<T>> startAction,
                                       std::type_identity_t<WindowMethod<T>> endAction) {
        if (const EventWindowList* windows = WindowsOf(key))
            for (const auto& window : *windows) {
                if (startAction != nullptr) RemoveEvery(window->onEventStart, object, startAction);
                if (endAction != nullptr) RemoveEvery(window->onEventEnd, object, endAction);
            }
    }
    // Throws engine::KeyNotFoundError for a key without windows and
    // std::out_of_range for an index outside its list.
    AnimationEventWindow* GetEventWindow(const GenericKey* key, int index) const;
    bool IsAtEvent(const GenericKey* key, AnimationEventWindow** window) const;

    std::shared_ptr<KinoraPlayData> CreateInstanceCopy() const;
    void EditTimeSetTransition(KinoraTransition transition);

    // The per-frame pass: root motion, then every window in order.
    void UpdateEventTracking();
    // The root-motion step of that pass alone.
    void UpdateRootMotion();

    const KinoraTransition& GetKinoraTransition() const { return kinoraTransition_; }
    bool UseTransitionSetups() const { return useTransitionSetups_; }
    const std::vector<TransitionSetup>& TransitionSetups() const { return transitionSetups_; }
    const std::vector<EventSetup>& EventWindowSetups() const { return eventWindowSetups_; }
    std::vector<EventSetup>& EventWindowSetups() { return eventWindowSetups_; }
    const EventWindowMap& EventWindows() const { return eventWindows_; }
    engine::AnimationState* PrimeState() const { return primeState_.lock().get(); }
    engine::CartesianMixerState* PrimeCartesianState() const;
    engine::LinearMixerState* PrimeLinearMixerState() const;
    engine::Vector2 Vector2Parameter() const { return vector2Parameter_; }
    void SetVector2Parameter(engine::Vector2 value) { vector2Parameter_ = value; }
    float FloatParameter() const { return floatParameter_; }
    void SetFloatParameter(float value) { floatParameter_ = value; }
    bool IsRegisteredToUpdate() const { return isRegisteredToUpdate_; }

    static void Describe(engine::TypeBuilder<KinoraPlayData>& t);

private:
    template <class T>
    static void RemoveEvery(AnimationEventWindowEvent& event, T* object, WindowMethod<T> method) {
        for (int before = event.listenerCount(); before > 0; before = event.listenerCount()) {
            event.RemoveListener(object, method);
            if (event.listenerCount() == before) return;
        }
    }
    const EventWindowList* WindowsOf(const GenericKey* key) const;
    void SetPrimeState(engine::AnimationState* state);
    void Subscribe();
    void Unsubscribe();
    void OnEndAnimation();
    static void OnEmptyKinoraEvent() {}
    engine::AnimationState* StateFor(engine::AnimationPlayer& animation, engine::AnimationLayer& layer,
                                     const std::string& key) const;

    KinoraTransition kinoraTransition_;
    bool useTransitionSetups_ = false;
    std::vector<TransitionSetup> transitionSetups_;
    std::vector<EventSetup> eventWindowSetups_;
    EventWindowMap eventWindows_;
    std::weak_ptr<engine::AnimationState> primeState_;
    engine::Vector2 vector2Parameter_{};
    float floatParameter_ = 0.0f;
    bool isRegisteredToUpdate_ = false;
    engine::Ref<StaticUpdater> updater_;
    // Expires with the play data: callbacks left on a state check it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace kestrun
