/*
 * The displays share one pattern: engine references hold the configured keys and targets, and
 * shared pointers hold the variables that those keys were resolved to. Resolving happens in the
 * life-cycle overrides, so a key changed afterwards has no effect until the next start, prepare or
 * enter. The callbacks are bound to the object's address, which is why each class also overrides a
 * matching exit, finalize or destroy call to take them back.
 */
#pragma once
// Displays of variable values on the game's screens.
//   GameModeActorValueSliderDisplay  (current - min) / (max - min) of an actor's floats, as slider, fill or alpha
//   GameModeBlackboardValueText      prefix + a global variable of any type + suffix, from game start
//   GameModeBlackboardIntText        the same for an int, plus an addition
//   SetIntTextFromBlackboard         an int text refreshed only when an event is raised
//   OnChangeStringSetText            a label follows a string variable while entered

#include <memory>
#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "framework/actors/core/mains/actor.h"
#include "framework/actors/core/lookups/actor_keys.h"
#include "framework/actors/flow/application_listener.h"
#include "framework/actors/flow/game_mode_listener.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/fields/relations/relation_variable_field.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/keys/custom_variable_key.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

// Needs an actor from SetActor or SetGlobalActor, the value keys and one target before game mode
// start; a key left out makes its variable read 0.
class GameModeActorValueSliderDisplay : public ZidazizGameModeBehaviour {
public:
    // The numbers are written out, so reordering the names does not change what a stored number
    // means.
    enum class Mode : int32_t { Slider = 0, ImageFill = 1, CanvasGroup = 2 };

    bool UseGlobalBlackboard() const { return useGlobalBlackboard_; }
    bool LerpToValue() const { return lerpToValue_; }
    bool IsSlider() const { return mode_ == Mode::Slider; }
    bool IsImageFill() const { return mode_ == Mode::ImageFill; }
    bool IsCanvasGroup() const { return mode_ == Mode::CanvasGroup; }

    void OnGameModeStart(bool wasRunning) override;
    void OnGameModeFinalize(bool wasFinalized) override;
    // Also called directly at start with a dummy value, since the parameter is not read.
    void OnAnyChange(float ignored);

    // --- set-up in code (tests); content sets the fields
    void SetActor(Actor* actor) { actor_ = actor; }
    void SetGlobalActor(BlackboardKey* blackboard, ActorCVK* key);
    void SetKeys(floatCVK* current, floatCVK* max, floatCVK* min);
    void SetLerp(bool on, float speed);
    void SetInverse(bool on) { inverse_ = on; }
    void ShowOn(engine::Slider* slider);
    void ShowOn(engine::Image* image);
    void ShowOn(engine::CanvasGroup* group);

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<GameModeActorValueSliderDisplay>& t);

private:
    // Computes the share from the resolved variables alone, without the lerp.
    float Percentage() const;
    void Show(float value);
    void Unsubscribe();

    // Decides where the actor comes from: true looks it up through the two keys below, false uses
    // actor_ as it was set.
    bool useGlobalBlackboard_ = false;
    engine::Ref<BlackboardKey> blackboardKey_;
    engine::Ref<ActorCVK> actorCVK_;
    bool inverse_ = false;
    bool lerpToValue_ = false;
    // Share of the remaining distance per second of unscaled time, capped at the whole distance
    // for one change.
    float lerpSpeed_ = 10.0f;
    engine::Ref<Actor> actor_;
    float lerpTarget_ = 0.0f;
    // The value last shown while lerping, and the start of the next step; it differs from
    // lerpTarget_ until a step covers the whole distance.
    float currentLerpPercentage_ = 0.0f;
    engine::Ref<floatCVK> currentCVK_;
    engine::Ref<floatCVK> maxCVK_;
    engine::Ref<floatCVK> minCVK_;
    // Shared ownership keeps the three variables alive until they are replaced, so unsubscribing
    // is still possible after the actor has let go of them.
    std::shared_ptr<IVariable<float>> current_;
    std::shared_ptr<IVariable<float>> max_;
    std::shared_ptr<IVariable<float>> min_;
    Mode mode_ = Mode::Slider;
    engine::Ref<engine::Slider> slider_;
    engine::Ref<engine::Image> image_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
};

// Works on the untyped variable, so one class can show a value of any type through its boxed text.
class GameModeBlackboardValueText : public ZidazizGameModeBehaviour {
public:
    using ZidazizGameModeBehaviour::Configure;
    // A Configure declared here hides the base overloads of that name; the using line above brings
    // them back.
    void Configure(BlackboardKey* blackboard, CustomVariableKey<>* key, std::string prefix, std::string suffix,
                   engine::TextLabel* text);
    void OnGameModeStart(bool wasRunning) override;
    bool IsRegistered() const { return isRegistered_; }

    static void Describe(engine::TypeBuilder<GameModeBlackboardValueText>& t);

protected:
    void OnValidDestroy() override;

private:
    void UpdateText(IVariable<>* changed);

    std::string prefix_;
    std::string suffix_;
    engine::Ref<BlackboardKey> blackboardKey_;
    engine::Ref<CustomVariableKey<>> variableKey_;
    engine::Ref<engine::TextLabel> text_;
    // Set before isRegistered_ turns true and not reset afterwards, so the flag implies a
    // variable.
    std::shared_ptr<IVariable<>> displayedVariable_;
    bool isRegistered_ = false;
};

// Unlike the value text it takes the new number straight from the notification, as the variable is
// typed.
class GameModeBlackboardIntText : public ZidazizGameModeBehaviour {
public:
    using ZidazizGameModeBehaviour::Configure;
    void Configure(BlackboardKey* blackboard, intCVK* key, int addition, std::string prefix, std::string suffix,
                   engine::TextLabel* text);
    void OnGameModeStart(bool wasRunning) override;

    static void Describe(engine::TypeBuilder<GameModeBlackboardIntText>& t);

protected:
    void OnValidDestroy() override;

private:
    void UpdateText(int value);

    std::string prefix_;
    std::string suffix_;
    engine::Ref<BlackboardKey> blackboardKey_;
    engine::Ref<intCVK> variableKey_;
    // Added for display only; useful for a count from 0 that should read from 1.
    int addition_ = 0;
    engine::Ref<engine::TextLabel> text_;
    std::shared_ptr<IVariable<int>> displayedVariable_;
    bool isRegistered_ = false;
};

// Fields are public and registered under their own names. The variable's own changes are not
// followed, so whoever changes it must raise the event to see the new number.
class SetIntTextFromBlackboard : public ZidazizApplicationBehaviour {
public:
    engine::Ref<EventSignalContainer<>> EventSignal;
    // The type is written with its namespace because the member has the same name and would hide
    // it inside the class.
    engine::Ref<kestrun::BlackboardKey> BlackboardKey;
    engine::Ref<intCVK> CVK;
    engine::Ref<engine::TextLabel> Text;
    std::string Prefix;
    std::string Suffix;

    void OnApplicationPrepare(bool wasPrepared) override;
    void Refresh();

    static void Describe(engine::TypeBuilder<SetIntTextFromBlackboard>& t);

protected:
    void OnValidDestroy() override;

private:
    std::shared_ptr<IVariable<int>> variable;
    // Doubles as the registered flag: null means that Refresh is not registered with any signal.
    engine::Ref<EventSignalContainer<>> subscribed_;
};

// Is subscribed only between enter and exit; a change made outside that span shows at the next
// enter, which reads the field again.
class OnChangeStringSetText : public MonoStateComponent {
public:
    RelationVariableField<stringCVK>& textString() { return textString_; }
    void SetLabel(engine::TextLabel* label) { text_ = label; }

    static void Describe(engine::TypeBuilder<OnChangeStringSetText>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void OnChanged(std::string value);
    void Show();

    RelationVariableField<stringCVK> textString_;
    engine::Ref<engine::TextLabel> text_;
    // The variable subscribed at enter, or null when the field gave none.
    std::shared_ptr<IVariable<std::string>> subscribed_;
};

} // namespace kestrun
