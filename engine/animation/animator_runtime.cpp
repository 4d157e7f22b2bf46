/*
 * Plays an authored controller for one animator. Bind copies the parameters, states and behaviours
 * into run-time form and turns state names into indices; Step then moves each layer on by one
 * frame. A layer's step does one thing: applies a pending Play, enters the entry state, continues
 * a fade, or advances the current state and looks for a transition. Behaviours are told along the
 * way and may ask for changes, which are left as pending marks for a later step. Parameters are
 * shared by all layers, so a trigger used up by one layer is gone for those stepped after it.
 */
#include "engine/animation/animator_runtime.h"

#include <exception>
#include <typeindex>
#include <typeinfo>

#include "engine/animation/animator.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/type_registry.h"

namespace engine {

namespace {

enum class Hook { Enter, Update, Exit };

// This animator's own copy of an authored behaviour, made through its
// run-time type; shared with the controller when the type is not
// registered or cannot copy.
std::shared_ptr<StateBehaviour> CopyBehaviour(const std::shared_ptr<StateBehaviour>& authored) {
    if (authored == nullptr) return nullptr;
    const TypeInfo& holder = TypeOf<std::shared_ptr<StateBehaviour>>();
    const TypeInfo* runtime = nullptr;
    // Gives the object as its most derived registered type, with that type's description in
    // runtime; the clone below needs both.
    std::shared_ptr<void> derived = holder.getShared(&authored, &runtime);
    // An unregistered class reads as its registered base: copying that would slice it.
    const StateBehaviour& object = *authored;
    if (runtime == nullptr || runtime->clone == nullptr || runtime->type != std::type_index(typeid(object)))
        return authored;
    std::shared_ptr<void> copy = runtime->clone(derived.get());
    void* at = copy.get();
    const TypeInfo& base = TypeOf<StateBehaviour>();
    // The clone is addressed as its run-time type, so its pointer is converted one base at a time
    // up to StateBehaviour; a base may sit at a different address inside the object. If the chain
    // breaks, the copy is dropped and the authored object is shared.
    for (const TypeInfo* type = runtime; type != nullptr && type != &base; type = type->base) {
        if (type->toBase == nullptr || type->base == nullptr) return authored;
        at = type->toBase(at);
    }
    // Shares ownership with the clone while pointing at its StateBehaviour part, so the last
    // release still destroys the whole derived object.
    return std::shared_ptr<StateBehaviour>(copy, static_cast<StateBehaviour*>(at));
}

// The time is passed in rather than read from the layer because a fade has two states running,
// each with its own time.
void Tell(Animator& animator, const AnimatorStateRun& state, float normalized, int layer, Hook hook) {
    AnimatorStateInfo info;
    info.nameHash = state.hash;
    info.length = state.length;
    info.normalizedTime = normalized;
    info.speed = state.speed;
    // Reported to behaviours only; the advance below uses deltaTime as it was handed in.
    info.speedMultiplier = animator.speed;
    // What a behaviour changes (a Play, a restart, a new controller) waits for
    // the next step, so the list stays as it is while told.
    for (const auto& behaviour : state.behaviours) {
        if (behaviour == nullptr) continue;
        // Caught per behaviour, so one that throws a std::exception is logged and the rest are
        // still told.
        try {
            if (hook == Hook::Enter) behaviour->OnStateEnter(animator, info, layer);
            if (hook == Hook::Update) behaviour->OnStateUpdate(animator, info, layer);
            if (hook == Hook::Exit) behaviour->OnStateExit(animator, info, layer);
        } catch (const std::exception& error) {
            Debug::LogException(error, &animator);
        }
    }
}

// Normalized time is not wrapped: 2.5 means halfway through the third play. With length 0.5, speed
// 1 and a deltaTime of 0.1, a state at 0.2 moves to 0.2 + 0.1 / 0.5 = 0.4.
float Advanced(float normalized, const AnimatorStateRun& state, float deltaTime) {
    // A state without a positive length can't be divided by. It counts as fully played after its
    // first advance, which lets an exit time of 1 pass at once.
    if (!(state.length > 0.0f)) return normalized < 1.0f ? 1.0f : normalized + deltaTime * state.speed;
    return normalized + deltaTime * state.speed / state.length;
}

void ResolveTransitions(const std::vector<AnimatorTransition>& authored, const AnimatorLayerRun& layer,
                        const std::string& where, const Animator& animator,
                        std::vector<AnimatorTransitionRun>& out) {
    for (const AnimatorTransition& transition : authored) {
        int destination = layer.Find(Animator::StringToHash(transition.destination));
        // Dropped here with a log, so each transition kept has a valid index and stepping need not
        // check it.
        if (destination < 0) {
            Debug::LogError(where + ": no state '" + transition.destination + "' to go to", &animator);
            continue;
        }
        out.push_back(AnimatorTransitionRun{transition, destination});
    }
}

} // namespace

// With duplicate names the first state wins; -1 means there is none.
int AnimatorLayerRun::Find(int stateHash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == stateHash) return static_cast<int>(i);
    return -1;
}

std::unique_ptr<AnimatorRuntime> AnimatorRuntime::Bind(const AnimatorController& controller,
                                                       const Animator& animator) {
    auto run = std::make_unique<AnimatorRuntime>();
    run->boundTo = &controller;
    for (const AnimatorParameter& p : controller.parameters) {
        AnimatorParameterValue value{p.name, Animator::StringToHash(p.name), p.type, p.defaultFloat, p.defaultInt,
                                     p.type == AnimatorParameterType::Bool && p.defaultBool};
        run->parameters.push_back(std::move(value));
    }
    for (const AnimatorLayerDefinition& authored : controller.layers) {
        AnimatorLayerRun layer;
        layer.ikPass = authored.ikPass;
        for (const AnimatorStateDefinition& s : authored.states) {
            AnimatorStateRun state{s.name, Animator::StringToHash(s.name), s.length, s.speed, {}, {}};
            for (const auto& behaviour : s.behaviours) state.behaviours.push_back(CopyBehaviour(behaviour));
            layer.states.push_back(std::move(state));
        }
        std::string where = "Animator controller '" + controller.name() + "', layer '" + authored.name + "'";
        // A second pass, since a transition may lead to a state listed later and Find needs the
        // full list. It relies on layer.states having the same order as authored.states.
        for (size_t i = 0; i < authored.states.size(); ++i)
            ResolveTransitions(authored.states[i].transitions, layer, where, animator, layer.states[i].transitions);
        ResolveTransitions(authored.anyStateTransitions, layer, where, animator, layer.anyState);
        layer.entry = layer.Find(Animator::StringToHash(authored.entryState));
        // Not fatal: the layer stays idle until a Play gives it a state.
        if (layer.entry < 0) Debug::LogError(where + ": no entry state '" + authored.entryState + "'", &animator);
        run->layers.push_back(std::move(layer));
    }
    return run;
}

AnimatorParameterValue* AnimatorRuntime::FindParameter(int hash) {
    for (AnimatorParameterValue& p : parameters)
        if (p.hash == hash) return &p;
    return nullptr;
}

void AnimatorRuntime::Restart() { restartPending = true; }

void AnimatorRuntime::ApplyRestart() {
    // Cleared before the layers are stepped, so a Restart asked for by a hook during this step is
    // kept for the next one.
    restartPending = false;
    for (AnimatorLayerRun& layer : layers) {
        layer.current = -1;
        layer.next = -1;
        layer.normalized = 0.0f;
        // A restart also cancels a Play that was still waiting.
        layer.pending = -1;
    }
}

void AnimatorRuntime::Step(Animator& animator, float deltaTime) {
    if (restartPending) ApplyRestart();
    for (size_t i = 0; i < layers.size(); ++i) StepLayer(animator, static_cast<int>(i), deltaTime);
}

void AnimatorRuntime::StepLayer(Animator& animator, int index, float deltaTime) {
    AnimatorLayerRun* layer = &layers[index];
    auto enter = [&](int state, float normalized) {
        layer->current = state;
        layer->normalized = normalized;
        Tell(animator, layer->states[state], normalized, index, Hook::Enter);
    };
    if (layer->pending >= 0) {
        int target = layer->pending;
        float at = layer->pendingTime;
        // Cleared before any hook runs, so a Play made from an exit or enter hook is kept for the
        // next step instead of being wiped.
        layer->pending = -1;
        // A Play in the middle of a fade ends both states, the destination first, as both have
        // been entered.
        if (layer->next >= 0) Tell(animator, layer->states[layer->next], layer->nextNormalized, index, Hook::Exit);
        layer->next = -1;
        if (layer->current >= 0) Tell(animator, layer->states[layer->current], layer->normalized, index, Hook::Exit);
        enter(target, at);
        return;
    }
    // Entering takes up the whole step: the state starts at 0 and first advances in the next one.
    if (layer->current < 0) {
        if (layer->entry >= 0) enter(layer->entry, 0.0f);
        return;
    }
    layer->normalized = Advanced(layer->normalized, layer->states[layer->current], deltaTime);
    // While fading, both states advance and no transition is looked for, so a fade can be cut
    // short only by a Play or a restart. With a duration of 0.25 and steps of 0.1, fadeElapsed
    // reads 0.1, 0.2, 0.3 and the fade ends on the third step after it began.
    if (layer->next >= 0) {
        layer->nextNormalized = Advanced(layer->nextNormalized, layer->states[layer->next], deltaTime);
        layer->fadeElapsed += deltaTime;
        Tell(animator, layer->states[layer->current], layer->normalized, index, Hook::Update);
        Tell(animator, layer->states[layer->next], layer->nextNormalized, index, Hook::Update);
        if (layer->next >= 0 && layer->fadeElapsed >= layer->fadeDuration) {
            // The source's index and time are saved before the destination replaces them, as its
            // exit hook is told last.
            int source = layer->current;
            float sourceTime = layer->normalized;
            layer->current = layer->next;
            layer->normalized = layer->nextNormalized;
            layer->next = -1;
            Tell(animator, layer->states[source], sourceTime, index, Hook::Exit);
        }
        return;
    }
    const AnimatorTransitionRun* transition = FindTransition(*layer);
    if (transition == nullptr) {
        Tell(animator, layer->states[layer->current], layer->normalized, index, Hook::Update);
        return;
    }
    // Done before any hook is told, so a trigger that a hook sets again survives for a later step.
    ConsumeTriggers(transition->definition);
    int destination = transition->destination;
    if (transition->definition.duration > 0.0f) {
        // The source keeps running through the fade, so it gets its normal update here; an instant
        // transition below gives it only an exit.
        Tell(animator, layer->states[layer->current], layer->normalized, index, Hook::Update);
        layer->next = destination;
        layer->nextNormalized = 0.0f;
        layer->fadeElapsed = 0.0f;
        layer->fadeDuration = transition->definition.duration;
        Tell(animator, layer->states[destination], 0.0f, index, Hook::Enter);
        return;
    }
    Tell(animator, layer->states[layer->current], layer->normalized, index, Hook::Exit);
    enter(destination, 0.0f);
}

// The first ready transition wins, so authored order is priority, with the any-state list ahead of
// the state's own.
const AnimatorTransitionRun* AnimatorRuntime::FindTransition(const AnimatorLayerRun& layer) const {
    auto ready = [&](const AnimatorTransitionRun& t) {
        // Compared with unwrapped time, so an exit time of 2 waits for two plays, and one that has
        // been reached stays reached while the state plays forward.
        if (t.definition.hasExitTime && layer.normalized < t.definition.exitTime) return false;
        // A transition with neither conditions nor exit time never fires.
        if (!t.definition.hasExitTime && t.definition.conditions.empty()) return false;
        for (const AnimatorCondition& c : t.definition.conditions)
            if (!Holds(c)) return false;
        return true;
    };
    for (const AnimatorTransitionRun& t : layer.anyState)
        if (t.destination != layer.current && ready(t)) return &t;
    for (const AnimatorTransitionRun& t : layer.states[layer.current].transitions)
        if (ready(t)) return &t;
    return nullptr;
}

bool AnimatorRuntime::Holds(const AnimatorCondition& condition) const {
    int hash = Animator::StringToHash(condition.parameter);
    const AnimatorParameterValue* p = nullptr;
    for (const AnimatorParameterValue& candidate : parameters)
        if (candidate.hash == hash) p = &candidate;
    // An unknown parameter fails every mode, IfNot included.
    if (p == nullptr) return false;
    float number = p->type == AnimatorParameterType::Float ? p->floatValue : static_cast<float>(p->intValue);
    switch (condition.mode) {
    case AnimatorConditionMode::If: return p->boolValue;
    case AnimatorConditionMode::IfNot: return !p->boolValue;
    case AnimatorConditionMode::Greater: return number > condition.threshold;
    case AnimatorConditionMode::Less: return number < condition.threshold;
    case AnimatorConditionMode::Equals: return number == condition.threshold;
    case AnimatorConditionMode::NotEqual: return number != condition.threshold;
    }
    return false;
}

// Clears the triggers named by the transition taken; bools and numbers keep their values.
void AnimatorRuntime::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& c : transition.conditions) {
        AnimatorParameterValue* p = FindParameter(Animator::StringToHash(c.parameter));
        if (p != nullptr && p->type == AnimatorParameterType::Trigger) p->boolValue = false;
    }
}

} // namespace engine
