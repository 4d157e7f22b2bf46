/*
 * Runs one playback: PlayOnKinora finds or makes a keyed state, plays it, holds it weakly as the
 * prime state and subscribes for per-frame updates. Each update feeds the event windows from that
 * state's time until it ends, disappears or is replaced by another play. Named events take a
 * separate path: RegisterEvents puts callbacks on the prime state that raise onKinoraEvent, and
 * ClearEvents blanks them. Both do nothing without a prime state, so they belong after
 * PlayOnKinora. CreateInstanceCopy gives each user its own windows, built from the setups.
 */
#include "framework/animation/kinora_play_data.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "engine/math/mathf.h"
#include "framework/foundation/services/static_updater.h"

namespace kestrun {

namespace {

// Keeps the swap state apart from the plain one: the key "Run" becomes "RunSwapBased".
constexpr const char* kSwapSuffix = "SwapBased";

} // namespace

void TransitionSetup::Describe(engine::TypeBuilder<TransitionSetup>& t) {
    t.Field<&TransitionSetup::Layer>("Layer").Field<&TransitionSetup::Transition>("Transition");
}

std::shared_ptr<AnimationEventWindow> EventSetup::GetInitializedEventWindowInstance() const {
    if (!EventWindow) return nullptr;
    std::shared_ptr<AnimationEventWindow> instance = EventWindow->GetInstanceCopy();
    instance->Initialize();
    return instance;
}

void EventSetup::Describe(engine::TypeBuilder<EventSetup>& t) {
    t.Field<&EventSetup::Key>("Key").Field<&EventSetup::EventWindow>("EventWindow");
}

KinoraPlayData::~KinoraPlayData() {
    if (isRegisteredToUpdate_) Unsubscribe();
}

void KinoraPlayData::Subscribe() {
    // Set even when there is no updater or prime state; Unsubscribe checks both for null, so the
    // two calls still pair up.
    isRegisteredToUpdate_ = true;
    updater_ = StaticUpdater::Instance();
    if (StaticUpdater* updater = updater_.get())
        updater->SubscribeOnUpdate(Action<>(this, &KinoraPlayData::UpdateEventTracking));
    if (engine::AnimationState* prime = PrimeState()) prime->onEnd.AddListener(this, &KinoraPlayData::OnEndAnimation);
}

void KinoraPlayData::Unsubscribe() {
    // The updater it subscribed to, if it is still there: never a new one
    // (a play data may go with the pools after the scenes were reset).
    if (StaticUpdater* updater = updater_.get())
        updater->UnsubscribeOnUpdate(Action<>(this, &KinoraPlayData::UpdateEventTracking));
    updater_ = nullptr;
    isRegisteredToUpdate_ = false;
    // The listener comes off the current prime state, so Unsubscribe has to run before
    // SetPrimeState replaces it.
    if (engine::AnimationState* prime = PrimeState())
        prime->onEnd.RemoveListener(this, &KinoraPlayData::OnEndAnimation);
}

engine::AnimationState* KinoraPlayData::StateFor(engine::AnimationPlayer& animation, engine::AnimationLayer& layer,
                                                 const std::string& key) const {
    // The lookup covers the whole player, and the layer only receives newly made states. A second
    // play under the same key reuses the first state, so play data with equal keys share one.
    if (engine::AnimationState* kept = animation.TryGetKeyedState(key)) return kept;
    std::shared_ptr<engine::AnimationState> made = kinoraTransition_->CreateState();
    if (!made) return nullptr;
    made->SetKeyText(key);
    return layer.AddChild(std::move(made));
}

void KinoraPlayData::PlayOnKinora(int defaultLayer, engine::AnimationPlayer* animation, bool useCustomLayerIfCan,
                                  const std::vector<int>* customLayers, bool swapBased, bool isSwap) {
    // Custom layers are accepted for the callers' sake; playback uses the default layer.
    (void)useCustomLayerIfCan, (void)customLayers;
    // Old tracking ends before anything can fail, so a play that returns early leaves nothing
    // subscribed, though the earlier prime state is kept.
    if (isRegisteredToUpdate_) Unsubscribe();
    if (animation == nullptr || !kinoraTransition_) {
        engine::Debug::LogError(animation == nullptr ? "KinoraPlayData: no animation player to play on"
                                                     : "KinoraPlayData: no transition to play");
        return;
    }
    engine::AnimationLayer* layer = animation->Layer(defaultLayer);
    if (layer == nullptr) return;
    const std::string key = kinoraTransition_->Key();
    engine::AnimationState* chosen = StateFor(*animation, *layer, key);
    // One transition thus has two states, and alternating isSwap moves between them; without a
    // swap, a replay uses the same state again.
    if (swapBased && isSwap) chosen = StateFor(*animation, *layer, key + kSwapSuffix);
    engine::AnimationState* playing =
        layer->Play(chosen, kinoraTransition_->fadeDuration, kinoraTransition_->fadeMode);
    if (playing == nullptr) return;
    kinoraTransition_->Apply(*playing);
    playing->speed = Speed;
    // Subscribe adds its end listener to the prime state, so the new state has to be stored first.
    SetPrimeState(playing);
    Subscribe();
}

void KinoraPlayData::SetPrimeState(engine::AnimationState* state) {
    // The state was handed over to the layer, so holding it weakly lets it go with the player.
    // PrimeState() can therefore turn null between two calls.
    primeState_ = state == nullptr ? std::weak_ptr<engine::AnimationState>() : state->weak_from_this();
}

engine::CartesianMixerState* KinoraPlayData::PrimeCartesianState() const {
    return dynamic_cast<engine::CartesianMixerState*>(PrimeState());
}

engine::LinearMixerState* KinoraPlayData::PrimeLinearMixerState() const {
    return dynamic_cast<engine::LinearMixerState*>(PrimeState());
}

void KinoraPlayData::RegisterEvents() {
    engine::AnimationState* prime = PrimeState();
    if (prime == nullptr) return;
    engine::AnimationEventSequence events = prime->events();
    // The state may outlive this play data: a callback checks it is still there.
    std::weak_ptr<bool> alive = alive_;
    for (int i = 0; i < events.capacity(); ++i)
        events.SetCallback(i, [this, alive, name = events.Name(i)] {
            if (!alive.expired()) onKinoraEvent.Invoke(name);
        });
    prime->SetEvents(std::move(events));
}

void KinoraPlayData::ClearEvents() {
    engine::AnimationState* prime = PrimeState();
    if (prime == nullptr) return;
    engine::AnimationEventSequence events = prime->events();
    // The events stay in the sequence but call an empty function. The speed reset below keeps a
    // slowed speed from staying on a state that other play data may reuse.
    for (int i = 0; i < events.capacity(); ++i) events.SetCallback(i, &KinoraPlayData::OnEmptyKinoraEvent);
    prime->SetEvents(std::move(events));
    prime->speed = 1.0f;
}

void KinoraPlayData::SetSpeedMultiplier(float multiplier) {
    // Computed from Speed and not from the state's current speed, so calls don't add up: with
    // Speed 2, passing 0.5 twice gives 1 both times.
    if (engine::AnimationState* prime = PrimeState()) prime->speed = Speed * multiplier;
}

void KinoraPlayData::Stop() {
    if (engine::AnimationState* prime = PrimeState()) prime->Stop();
}

const EventWindowList* KinoraPlayData::WindowsOf(const GenericKey* key) const { return eventWindows_.Find(key); }

AnimationEventWindow* KinoraPlayData::GetEventWindow(const GenericKey* key, int index) const {
    const EventWindowList* windows = WindowsOf(key);
    if (windows == nullptr)
        throw engine::KeyNotFoundError("The play data has no event windows under " +
                                       (key != nullptr ? key->name() : std::string("null")));
    if (index < 0 || index >= static_cast<int>(windows->size()))
        throw engine::ArgumentOutOfRangeError("Event window index " + std::to_string(index) + " is outside 0.." +
                                              std::to_string(windows->size()));
    return (*windows)[static_cast<size_t>(index)].get();
}

// Stops at the first window that is at its event. If none is, the out parameter gets the last
// window under the key, or null when there are no windows: of three idle windows it returns the
// third, with false.
bool KinoraPlayData::IsAtEvent(const GenericKey* key, AnimationEventWindow** window) const {
    AnimationEventWindow* found = nullptr;
    bool atEvent = false;
    if (const EventWindowList* windows = WindowsOf(key)) {
        for (const auto& candidate : *windows) {
            found = candidate.get();
            if (candidate->IsAtEvent()) {
                atEvent = true;
                break;
            }
        }
    }
    if (window != nullptr) *window = found;
    return atEvent;
}

std::shared_ptr<KinoraPlayData> KinoraPlayData::CreateInstanceCopy() const {
    auto copy = std::make_shared<KinoraPlayData>();
    copy->kinoraTransition_ = kinoraTransition_;
    copy->eventWindowSetups_ = eventWindowSetups_;
    if (HasRootMotionData) {
        copy->HasRootMotionData = true;
        copy->CustomRootT = CurveVector3{};
        // Rebuilding from the keys gives each copy curve objects of its own to evaluate.
        copy->CustomRootT.X = KeyedCurve(CustomRootT.X.Keys());
        copy->CustomRootT.Y = KeyedCurve(CustomRootT.Y.Keys());
        copy->CustomRootT.Z = KeyedCurve(CustomRootT.Z.Keys());
        copy->CustomRootQ.X = KeyedCurve(CustomRootQ.X.Keys());
        copy->CustomRootQ.Y = KeyedCurve(CustomRootQ.Y.Keys());
        copy->CustomRootQ.Z = KeyedCurve(CustomRootQ.Z.Keys());
        copy->CustomRootQ.W = KeyedCurve(CustomRootQ.W.Keys());
    }
    copy->useTransitionSetups_ = useTransitionSetups_;
    if (useTransitionSetups_) copy->transitionSetups_ = transitionSetups_;
    copy->Speed = Speed;
    // Windows are numbered per key in setup order. Setups with keys A, B, A give A the indices 0
    // and 1 and B the index 0. A setup without a window is skipped and uses up no index.
    for (const EventSetup& setup : eventWindowSetups_) {
        std::shared_ptr<AnimationEventWindow> window = setup.GetInitializedEventWindowInstance();
        if (!window) continue;
        EventWindowList* list = copy->eventWindows_.Find(setup.Key.get());
        if (list == nullptr) {
            copy->eventWindows_.Insert(setup.Key.get(), {});
            list = copy->eventWindows_.Find(setup.Key.get());
        }
        window->SetAssignedIndex(static_cast<int>(list->size()));
        list->push_back(std::move(window));
    }
    return copy;
}

void KinoraPlayData::EditTimeSetTransition(KinoraTransition transition) {
    if (engine::Application::isPlaying()) {
        engine::Debug::LogError("Not allowed in play mode!");
        return;
    }
    // Copies made earlier keep the old transition, as CreateInstanceCopy gave them their own
    // pointer to it.
    kinoraTransition_ = std::move(transition);
}

void KinoraPlayData::UpdateRootMotion() {
    engine::AnimationState* prime = PrimeState();
    // The curves are read at the state's time(), not at the normalized time the windows get;
    // without a prime state they are evaluated at 0.
    const float time = prime != nullptr ? prime->time() : 0.0f;
    CustomRootT.Evaluate(time);
    CustomRootQ.Evaluate(time);
}

void KinoraPlayData::UpdateEventTracking() {
    if (PrimeState() == nullptr) {
        // The player went away with its states: nothing is left to track.
        Unsubscribe();
        return;
    }
    if (UseCustomRootMotion) UpdateRootMotion();
    for (auto& entry : eventWindows_) {
        for (const std::shared_ptr<AnimationEventWindow>& window : entry.second) {
            // Read again for each window, since the state is held weakly and may be gone after the
            // previous window's update.
            engine::AnimationState* prime = PrimeState();
            if (prime == nullptr) return;
            // A time of 1.00005 is below the divisor and clamps to 1, while 1.5 wraps to 0.4999. A
            // negative time keeps its sign through fmod and clamps to 0.
            const float fed = engine::Mathf::Clamp01(std::fmod(prime->normalizedTime(), 1.0001f));
            window->UpdateTracking(fed);
        }
    }
}

void KinoraPlayData::OnEndAnimation() {
    // This takes the end listener off as well, so a state that runs on past its end isn't tracked
    // again until the next PlayOnKinora.
    if (isRegisteredToUpdate_) Unsubscribe();
}

void KinoraPlayData::Describe(engine::TypeBuilder<KinoraPlayData>& t) {
    using engine::FieldAccess;
    t.Field<&KinoraPlayData::kinoraTransition_>("_kinoraTransition", FieldAccess::Private)
        .Field<&KinoraPlayData::useTransitionSetups_>("_useTransitionSetups", FieldAccess::Private)
        .Field<&KinoraPlayData::transitionSetups_>("_transitionSetups", FieldAccess::Private)
        .Field<&KinoraPlayData::Speed>("Speed")
        .Field<&KinoraPlayData::UseCustomRootMotion>("UseCustomRootMotion")
        .Field<&KinoraPlayData::HasRootMotionData>("HasRootMotionData")
        .Field<&KinoraPlayData::CustomRootT>("CustomRootT")
        .Field<&KinoraPlayData::CustomRootQ>("CustomRootQ")
        .Field<&KinoraPlayData::eventWindowSetups_>("_eventWindowSetups", FieldAccess::Private);
}

} // namespace kestrun
