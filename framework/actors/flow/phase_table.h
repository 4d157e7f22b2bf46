#pragma once
// The rows a phase controller is made of: each phase's "passed" bool in a
// blackboard and each phase's event asset with the handler it calls. The
// application controller, the game-mode controller and the plain game-mode
// behaviour keep their own fields (content names them) and hand this core a
// table of them, so fetching, replay tests and event binding live once.
//
//   PhaseBoolRow bools[] = {{&injectedKey_, &injected_}, {&preparedKey_, &prepared_}};
//   FetchPhaseBools(blackboard, bools);
//   PhaseEventRow events[] = {{injected_.get(), Action<>(this, &Me::OnInjected)}};
//   BindPhaseEvents(events, true);

#include <memory>
#include <span>

#include "engine/core/objects/object.h"
#include "framework/foundation/events/action.h"
#include "framework/variables/key_families/scalar_keys_fwd.h"

namespace kestrun {

class IVariableBlackboard;
template <class... Ts>
class EventSignalContainer;
template <class T>
class IVariable;

// A phase's bool: the key in the blackboard and where its variable is kept.
struct PhaseBoolRow {
    const engine::Ref<boolCVK>* key;
    std::shared_ptr<IVariable<bool>>* value;
};

// A phase's event asset (may be null) and the handler it raises.
struct PhaseEventRow {
    EventSignalContainer<>* event;
    Action<> handler;
};

// True when the phase's variable exists and is set.
bool IsPhasePassed(const std::shared_ptr<IVariable<bool>>& variable);

// The phase's variable in the blackboard; null without a blackboard or key.
std::shared_ptr<IVariable<bool>> FetchPhaseBool(IVariableBlackboard* blackboard, const engine::Ref<boolCVK>& key);

// Fetches every row's variable (null where the blackboard or key is missing).
void FetchPhaseBools(IVariableBlackboard* blackboard, std::span<const PhaseBoolRow> rows);

// Registers (bind) or unregisters every row's handler with its event.
void BindPhaseEvents(std::span<const PhaseEventRow> rows, bool bind);

} // namespace kestrun
